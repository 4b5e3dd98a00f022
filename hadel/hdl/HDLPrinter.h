// The hadel driver: command-line settings, reading of each dc file and hand-over
// of its package chain to the printer of the chosen language.
#ifndef HADEL_HDL_HDLPRINTER_H
#define HADEL_HDL_HDLPRINTER_H

#include <string>
#include <vector>

#include "hadel/DCPackage.h"

namespace vorsak {
class ArgsMng;
}

namespace hadel::hdl {

enum VERILOGInteger { HUIT = 0, SEIZE = 1, TRENTEDEUX = 2 };

class HDLPrinter;

// One language hadel prints: the option that chooses it (none for the
// default), the extension of its files, and the printer that writes the file
// of a package and then those of the packages read before it.
struct HDLBackEnd {
  const char* option;
  const char* extension;
  void (*printPackages)(DCPackage* package, const HDLPrinter& printer);
};

void printPackageVerilog(DCPackage* package, const HDLPrinter& printer);
void printPackageVhdl(DCPackage* package, const HDLPrinter& printer);

class HDLPrinter {
 public:
  // Handles every option in argument order and notes the input files. False
  // when "-info" or "-version" was reached: the program then ends with status 0.
  bool analyseOptions(int argc, char** argv);
  const std::vector<std::string>& inputFiles() const { return input_files_; }
  void parse();  // reads srcfile_ into package_
  void printHdlCode();

  bool getDataFileFlag() const { return datafile_flag_; }
  bool getVerilogIntegerFlag() const { return verilog_integer_flag_; }
  VERILOGInteger getVerilogInteger() const { return verilog_integer_; }
  bool getSmvFlag() const { return smv_flag_; }
  bool getSortedFlag() const { return sorted_flag_; }
  void setSrcFile(const std::string& name) { srcfile_ = name; }
  void setBasename(const std::string& name) {
    basename_ = name;
    has_basename_ = true;
  }
  // The output file name of a package: the "-B" name or the package name, then
  // the chosen language's extension.
  std::string outputName(const DCPackage& package) const;

 private:
  struct Options;
  static void treatOption(vorsak::ArgsMng& options, int option);
  void setIntegerWidth(VERILOGInteger width);

  DCPackage* package_ = nullptr;  // last package of the file read last
  std::string srcfile_;
  std::vector<std::string> input_files_;
  std::string basename_;
  bool has_basename_ = false;
  bool datafile_flag_ = false;
  bool verilog_integer_flag_ = false;
  bool smv_flag_ = false;
  bool sorted_flag_ = true;
  const HDLBackEnd* back_end_;  // the language printed
  VERILOGInteger verilog_integer_ = HUIT;
};

// The program: options, then every input file in argument order. Returns the
// exit status; a fatal error comes out as hubkit6::FatalError.
int hadelMain(int argc, char** argv);

// A package without nodes would give a file without a design: an error, before
// any file is opened.
void requireNodes(const DCPackage& package, const char* where);

}  // namespace hadel::hdl

#endif
