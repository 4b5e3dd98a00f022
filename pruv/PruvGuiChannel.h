// The channel on which the command process sends Tcl lines to the GUI (the
// standard output in the batch shell, none in tamrel and vornek).
#ifndef PRUV_PRUVGUICHANNEL_H
#define PRUV_PRUVGUICHANNEL_H

#include <ostream>
#include <string>

namespace pruv {

extern std::ostream* toGui;

// Writes one line and flushes it; nothing when there is no channel.
void SendToGui(const std::string& line);

// A word that the GUI's evaluation reads back as exactly the given text: as it
// stands when it holds no Tcl special character, else quoted with backslashes.
std::string TclWord(const std::string& text);
// The text between double quotes, with backslashes where Tcl would substitute.
std::string TclQuoted(const std::string& text);

}  // namespace pruv

#endif
