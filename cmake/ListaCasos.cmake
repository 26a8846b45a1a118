# Run after a test program is built (cmake -P): writes the names of its cases,
# "Suite.Case" one a line, to OUT, as the program lists them under FILTER.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=${FILTER}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE erros RESULT_VARIABLE resultado TIMEOUT 120)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} did not list its cases (${resultado}):\n${erros}")
endif()
string(REPLACE "\n" ";" linhas "${listing}")
set(casos "")
foreach(linha IN LISTS linhas)
  # A parameter's value follows the name after a '#'.
  string(REGEX REPLACE " *#.*" "" linha "${linha}")
  if(linha MATCHES "^  ([^ ]+)$")
    string(APPEND casos "${suite}${CMAKE_MATCH_1}\n")
  elseif(linha MATCHES "^([^ ]+\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${OUT}" "${casos}")
