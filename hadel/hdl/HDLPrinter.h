// The hadel driver: command-line settings, reading of each dc file and hand-over
// of its package chain to the Verilog or VHDL printer.
#ifndef HADEL_HDL_HDLPRINTER_H
#define HADEL_HDL_HDLPRINTER_H

#include <cstdio>
#include <string>

#include "hadel/DCPackage.h"

namespace hadel {

enum VERILOGInteger { HUIT = 0, SEIZE = 1, TRENTEDEUX = 2 };

class HDLPrinter {
 public:
  // Handles every option in argument order. False when "-info" or "-version"
  // was reached: the program then ends with status 0.
  bool analyseOptions(int argc, char** argv);
  void parse();  // reads srcfile_ into package_
  void printHdlCode();
  void printVerilog();
  void printVhdl();

  DCPackage* getPackage() const { return package_; }
  const std::string& getBasename() const { return basename_; }
  bool hasBasename() const { return has_basename_; }
  bool getDataFileFlag() const { return datafile_flag_; }
  bool getVerilogIntegerFlag() const { return verilog_integer_flag_; }
  VERILOGInteger getVerilogInteger() const { return verilog_integer_; }
  bool getSmvFlag() const { return smv_flag_; }
  bool getSortedFlag() const { return sorted_flag_; }
  bool getVhdlFlag() const { return vhdl_flag_; }
  void setSrcFile(const std::string& name) { srcfile_ = name; }
  void setBasename(const std::string& name) {
    basename_ = name;
    has_basename_ = true;
  }
  // The output file name of a package: the "-B" name or the package name, then ext.
  std::string outputName(const DCPackage& package, const char* ext) const;

 private:
  DCPackage* package_ = nullptr;  // last package of the file read last
  std::string srcfile_;
  std::string basename_;
  bool has_basename_ = false;
  bool datafile_flag_ = false;
  bool verilog_integer_flag_ = false;
  bool smv_flag_ = false;
  bool sorted_flag_ = true;
  bool vhdl_flag_ = false;
  VERILOGInteger verilog_integer_ = HUIT;
};

extern HDLPrinter* gHDLPrinter;

// The program: options, then every input file in argument order. Returns the
// exit status; a fatal error comes out as hubkit6::FatalError.
int hadelMain(int argc, char** argv);

// Writes the file of package and then those of the packages read before it.
void printPackageVerilog(DCPackage* package, const HDLPrinter& printer);
void printPackageVhdl(DCPackage* package, const HDLPrinter& printer);

// A package without nodes would give a file without a design: an error, before
// any file is opened.
void requireNodes(const DCPackage& package, const char* where);

}  // namespace hadel

#endif
