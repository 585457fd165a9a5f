# The memcheck run over whole games played through the window (scripts/valgrind.sh). Valgrind
# cannot run a sanitized build, and it is slow: the run is kept to a short stretch of play.
find_program(VALGRIND_PROGRAM valgrind)
if(VALGRIND_PROGRAM AND NOT TAVREL_SANITIZE AND TARGET window_test_monkey
   AND TARGET window_test_partie)
    add_test(NAME valgrind.wholeGamesThroughTheWindowMakeNoInvalidAccessAndNoDefiniteLeak
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/valgrind.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(valgrind.wholeGamesThroughTheWindowMakeNoInvalidAccessAndNoDefiniteLeak
                         PROPERTIES TIMEOUT 300 LABELS valgrind)
endif()
