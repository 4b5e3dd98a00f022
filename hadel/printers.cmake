# hadel's HDL structure, Verilog and VHDL printers (library hadelhdl) and the
# program hadel; included by hadel/CMakeLists.txt after the model library.
add_library(hadelhdl STATIC
  hdl/HDLNames.cpp
  hdl/HDLLiteral.cpp
  hdl/HDLOutput.cpp
  hdl/Hadel.cpp
  hdl/VerilogPrinter.cpp
  hdl/VhdlPrinter.cpp
  hdl/HDLPrinter.cpp
)
find_package(Threads REQUIRED)
target_link_libraries(hadelhdl PUBLIC hadeldc dcbitvector hubkit6 Threads::Threads)

add_executable(hadel hdl/main.cpp)
target_link_libraries(hadel hadelhdl)
quorin_program_info(hadel VERSION v6_02 RCS p02 DATE 20/09/00 LIBRARY "VORSAK (p02)"
                    MACHINE linux SYSTEM "Linux 2.2.14 i686")

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/hdl/tests/CMakeLists.txt)
  add_subdirectory(hdl/tests)
endif()
