# The rule of the chain, what one program writes with status 0 the next reads
# (or it refuses with a message and a non-zero status): a table of 10,000 rows
# through every program, and a short seeded run of the chain fuzz driver in each
# direction. A longer run: chain_fuzz.py --seconds 600 (see its usage).
set(_rules_dir ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME chain.rules.wide_table
         COMMAND bash ${_rules_dir}/wide_table.sh ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/rules/wide_table)
set_tests_properties(chain.rules.wide_table PROPERTIES LABELS "chain" TIMEOUT 600)
foreach(_direction sc dc blif)
  add_test(NAME chain.rules.fuzz.${_direction}
           COMMAND python3 ${_rules_dir}/chain_fuzz.py --bin ${CMAKE_BINARY_DIR}/bin --src ${CMAKE_SOURCE_DIR}
                   --work ${CMAKE_CURRENT_BINARY_DIR}/rules/fuzz_${_direction} --direction ${_direction}
                   --seed 1 --iterations 60)
  set_tests_properties(chain.rules.fuzz.${_direction} PROPERTIES LABELS "chain;hostile" TIMEOUT 600)
endforeach()
