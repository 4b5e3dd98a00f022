// Switches of the hand-written BLIF scanner that the grammar turns on and off.
#ifndef BEXIL_BLIF_SCANNER_H
#define BEXIL_BLIF_SCANNER_H

void blif_set_newlines(bool on);   // newlines are tokens
void blif_set_separators(bool on); // runs of blanks are tokens

#endif
