# Per-program version record values. quorin_program_info() generates the program's
# information unit (edition label, notice line, library tag and build settings) in
# the build tree and compiles it into the program.
#
# quorin_program_info(<target>
#     VERSION <version name> RCS <revision name> DATE <release date>
#     LIBRARY <library tag> MACHINE <machine class> SYSTEM <system text>
#     [EDITION <edition label, default "campus">] [NOTICE <notice line, default none>]
#     [COMPILER <compiler text>] [BUILD_DATE <build date>] [NO_HOST])
# COMPILER and BUILD_DATE replace what the build records; NO_HOST leaves the host out.
#
# A program's values are written once, with quorin_version(<name> VERSION ... SYSTEM ...),
# and used by the program and its test binaries alike:
#   quorin_program_info(<target> USE <name> [further keywords, which override])

string(TIMESTAMP QUORIN_BUILD_DATE "%a %b %d %H:%M:%S UTC %Y" UTC)
string(REPLACE " " "_" QUORIN_BUILD_DATE "${QUORIN_BUILD_DATE}")
cmake_host_system_information(RESULT QUORIN_BUILD_HOST QUERY HOSTNAME)
if(DEFINED ENV{USER} AND NOT "$ENV{USER}" STREQUAL "")
  set(QUORIN_BUILD_USER "$ENV{USER}")
else()
  execute_process(COMMAND id -un OUTPUT_VARIABLE QUORIN_BUILD_USER OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(QUORIN_BUILD_COMPILER "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
set(QUORIN_INFO_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/infolib.cpp.in)

# Quotes a value as a C string literal, or "nullptr" for an unset one.
function(_quorin_c_literal out value)
  if("${value}" STREQUAL "")
    set(${out} "nullptr" PARENT_SCOPE)
  else()
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
  endif()
endfunction()

function(quorin_version name)
  set_property(GLOBAL PROPERTY QUORIN_VERSION_${name} "${ARGN}")
endfunction()

function(quorin_program_info target)
  set(_args ${ARGN})
  if(ARGC GREATER 2 AND "${ARGV1}" STREQUAL "USE")
    get_property(_known GLOBAL PROPERTY QUORIN_VERSION_${ARGV2} SET)
    if(NOT _known)
      message(FATAL_ERROR "quorin_program_info(${target}): no quorin_version(${ARGV2}) before it")
    endif()
    get_property(_stored GLOBAL PROPERTY QUORIN_VERSION_${ARGV2})
    list(REMOVE_AT _args 0 1)
    set(_args ${_stored} ${_args})
  endif()
  cmake_parse_arguments(QI "NO_HOST" "VERSION;RCS;DATE;LIBRARY;MACHINE;SYSTEM;EDITION;NOTICE;COMPILER;BUILD_DATE" "" ${_args})
  if(NOT DEFINED QI_EDITION)
    set(QI_EDITION campus)
  endif()
  foreach(key VERSION RCS DATE LIBRARY MACHINE SYSTEM EDITION NOTICE)
    _quorin_c_literal(QI_C_${key} "${QI_${key}}")
  endforeach()
  if(QI_NO_HOST)
    set(QI_C_HOST nullptr)
  else()
    _quorin_c_literal(QI_C_HOST "${QUORIN_BUILD_HOST}")
  endif()
  _quorin_c_literal(QI_C_USER "${QUORIN_BUILD_USER}")
  if(NOT DEFINED QI_COMPILER)
    set(QI_COMPILER "${QUORIN_BUILD_COMPILER}")
  endif()
  if(NOT DEFINED QI_BUILD_DATE)
    set(QI_BUILD_DATE "${QUORIN_BUILD_DATE}")
  endif()
  _quorin_c_literal(QI_C_COMPILER "${QI_COMPILER}")
  _quorin_c_literal(QI_C_BUILD_DATE "${QI_BUILD_DATE}")
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${target}_infolib.cpp)
  configure_file(${QUORIN_INFO_TEMPLATE} ${_out} @ONLY)
  target_sources(${target} PRIVATE ${_out})
endfunction()
