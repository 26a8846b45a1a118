cmake_minimum_required(VERSION 3.25)
# The test programs' cases as CTest counts them, case by case (the default
# configuration) and in parts: a case that skipped is skipped, a failing case
# failed, whatever it printed. The program of the folder resultados/ is built
# in STAGE.
set(failures "")
function(fails text)
  set(failures "${failures}  ${text}\n" PARENT_SCOPE)
endfunction()

# Entry and verdict, as CTest prints them: each case on its own, and the
# parts, which take one case each in the cases' order.
set(verdicts "Casos.Passa=Passed" "Casos.Pula=Skipped" "Casos.Falha=Failed"
  "Casos.FalhaMostrandoOutroPrograma=Failed" "casos_tests.shard0=Passed" "casos_tests.shard1=Skipped"
  "casos_tests.shard2=Failed" "casos_tests.shard3=Failed")

foreach(ENV_NAME GTEST_SHARD_INDEX GTEST_TOTAL_SHARDS GTEST_FILTER GTEST_OUTPUT)
  unset(ENV{${ENV_NAME}})
endforeach()
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/install/resultados" -B "${STAGE}"
  -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}"
  "-DNEXILO_SOURCE_DIR=${SOURCE_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${STAGE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the test program was not built:\n${out}")
endif()
execute_process(COMMAND ${CTEST} --test-dir "${STAGE}" OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "${out}")
foreach(expected IN LISTS verdicts)
  string(REPLACE "=" ";" pair "${expected}")
  list(GET pair 0 entry)
  list(GET pair 1 verdict)
  string(REPLACE "." "\\." entry_re "${entry}")
  if(NOT out MATCHES "Test +#[0-9]+: ${entry_re} \\.+ *(\\*\\*\\*)?([A-Za-z]+)")
    fails("no entry ${entry}")
  elseif(NOT CMAKE_MATCH_2 STREQUAL verdict)
    fails("${entry} ${CMAKE_MATCH_2}, not ${verdict}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "CTest's verdicts:\n${failures}")
endif()
