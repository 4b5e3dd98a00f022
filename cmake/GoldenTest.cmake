# Golden-file tests: a case directory holds
#   cmd              a bash script run in a scratch copy of input/ (programs are on PATH),
#                    under "set -o pipefail": a pipeline fails when any of its commands fails
#   input/           files copied into the scratch directory (optional)
#   stdin            fed to the script's standard input (optional; /dev/null otherwise)
#   expected/stdout  expected standard output (missing: must be empty)
#   expected/stderr  expected standard error (missing: must be empty)
#   expected/status  expected exit status (missing: 0)
#   expected/files/  every file the run creates or changes, with its exact contents
#   expected/modes   optional lines "<file> <octal mode>" checked with stat
# A case whose name ends in _bad records a non-zero status.

set(QUORIN_GOLDEN_DRIVER ${CMAKE_CURRENT_LIST_DIR}/golden_run.sh)

# add_golden_test(<test name> <case directory>)
function(add_golden_test name casedir)
  get_filename_component(casedir "${casedir}" ABSOLUTE)
  add_test(NAME ${name}
           COMMAND bash ${QUORIN_GOLDEN_DRIVER} ${CMAKE_BINARY_DIR}/bin ${casedir}
                   ${CMAKE_CURRENT_BINARY_DIR}/golden/${name})
  set_tests_properties(${name} PROPERTIES LABELS golden)
endfunction()

# add_golden_tests(<prefix> <directory of cases>): one test per case directory.
function(add_golden_tests prefix dir)
  get_filename_component(dir "${dir}" ABSOLUTE)
  file(GLOB _cmds CONFIGURE_DEPENDS ${dir}/*/cmd)
  foreach(_cmd IN LISTS _cmds)
    get_filename_component(_case ${_cmd} DIRECTORY)
    get_filename_component(_name ${_case} NAME)
    add_golden_test(${prefix}.${_name} ${_case})
  endforeach()
endfunction()

# Hostile-input sweeps: a table of command lines (see hostile_sweep.sh) run against
# the built programs; none may crash, hang, trip a sanitizer or fail silently.
set(QUORIN_HOSTILE_SWEEP ${CMAKE_CURRENT_LIST_DIR}/hostile_sweep.sh)

# add_hostile_sweep(<test name> <directory holding table.txt and the fixtures>)
function(add_hostile_sweep name dir)
  get_filename_component(dir "${dir}" ABSOLUTE)
  add_test(NAME ${name}
           COMMAND bash ${QUORIN_HOSTILE_SWEEP} ${CMAKE_BINARY_DIR}/bin ${dir}/table.txt ${dir}
                   ${CMAKE_CURRENT_BINARY_DIR}/${name})
endfunction()

# Self-tests of the two harnesses: each case of selftest/golden/wrong_* is a wrong result
# (its file "why" holds the message the harness must give), the case selftest/golden/right
# must pass, and every row of selftest/hostile/table.txt is a fault the sweep must report.
set(_harness_selftest ${CMAKE_CURRENT_LIST_DIR}/selftest)
set(QUORIN_EXPECT_FAILURE ${CMAKE_CURRENT_LIST_DIR}/expect_failure.sh)
add_golden_test(harness.golden.right ${_harness_selftest}/golden/right)
file(GLOB _cmds CONFIGURE_DEPENDS ${_harness_selftest}/golden/wrong_*/cmd)
foreach(_cmd IN LISTS _cmds)
  get_filename_component(_case ${_cmd} DIRECTORY)
  get_filename_component(_name ${_case} NAME)
  file(READ ${_case}/why _why)
  string(STRIP "${_why}" _why)
  add_test(NAME harness.golden.${_name}
           COMMAND bash ${QUORIN_EXPECT_FAILURE} "${_why}" bash ${QUORIN_GOLDEN_DRIVER}
                   ${CMAKE_BINARY_DIR}/bin ${_case} ${CMAKE_BINARY_DIR}/harness/golden/${_name})
  set_tests_properties(harness.golden.${_name} PROPERTIES LABELS "golden;selftest")
endforeach()
add_test(NAME harness.hostile_sweep.wrong
         COMMAND ${CMAKE_COMMAND} -E env SWEEP_SECONDS=2 SWEEP_RSS_KB=100000
                 bash ${QUORIN_EXPECT_FAILURE} "^8 runs, 8 failures$" bash ${QUORIN_HOSTILE_SWEEP}
                 ${CMAKE_BINARY_DIR}/bin ${_harness_selftest}/hostile/table.txt
                 ${_harness_selftest}/hostile ${CMAKE_BINARY_DIR}/harness/hostile_sweep)
add_test(NAME harness.hostile_sweep.no_table
         COMMAND bash ${QUORIN_EXPECT_FAILURE} "hostile_sweep: no table" bash ${QUORIN_HOSTILE_SWEEP}
                 ${CMAKE_BINARY_DIR}/bin ${_harness_selftest}/hostile/no_such_table.txt
                 ${_harness_selftest}/hostile ${CMAKE_BINARY_DIR}/harness/hostile_sweep_no_table)
set_tests_properties(harness.hostile_sweep.wrong harness.hostile_sweep.no_table
                     PROPERTIES LABELS selftest)
