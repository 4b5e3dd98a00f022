// tolva's driver: options, input and output files, and the layout state of the dc
// text it writes. One DCPrinter exists, reachable through gDCPrinter.
#ifndef SCTODC_DRIVER_H
#define SCTODC_DRIVER_H

#include <memory>
#include <string>
#include <vector>

#include "hubkit6/OutputFile.h"
#include "sctodc/DCLayout.h"

namespace sctodc {

class DCPrinter : public DCLayout {
 public:
  DCPrinter();

  // Runs to the end before any file is opened: -info and -version act wherever
  // they stand, and the first of the two wins. False after either: the program
  // then ends with status 0.
  bool analyseOptions(int argc, char** argv);
  // The name less a final ".sc".
  static std::string computeBasename(const std::string& name);
  void openInput();
  void openOutput();
  // Flushes and closes the dc output after an input file; a write error is reported.
  void closeOutput();
  // The import file of the module being written, open until closeImportFile.
  hubkit6::OutputFile& openImportFile(const std::string& name);
  // Closes the import file, if one is open; a write error is reported.
  void closeImportFile();
  // Closes whatever is still open (the way out after an error); a write error is reported.
  void closeAll();

  bool headerFlag() const { return headerFlag_ != 0; }
  // The program after its processor information is stored: status 0, or an error
  // thrown as hubkit6::FatalError.
  int run(int argc, char** argv);

 private:
  // An error when the file would be one of the input files.
  void checkNotInput(const std::string& path) const;
  void close(hubkit6::OutputFile& file);

  const char* inputName_ = nullptr;  // borrowed from the argument vector
  std::string baseName_;
  bool hasBaseName_ = false;
  hubkit6::OutputFile dcFile_;  // the dc output, the stream the layout writes on
  // The dc output is opened once per run: a second input file finds it taken, so
  // the first file's output is never overwritten.
  bool outputTaken_ = false;
  int headerFlag_ = 0;
  std::vector<std::string> inputs_;             // every input file of the command line
  std::unique_ptr<hubkit6::OutputFile> importFile_;  // the import file being written
};

extern DCPrinter* gDCPrinter;

// The whole program: main hands over here. An error closes the files still open
// (what was written reaches them) and its status is returned.
int TolvaMain(int argc, char** argv);

}  // namespace sctodc

#endif
