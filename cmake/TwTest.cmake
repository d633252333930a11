# tw_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable, run by CTest in a temporary working directory (the
# shared test main makes and removes it), with windows offscreen.
# Nothing when the tests are not built (TW_TESTS off).
function(tw_add_test name)
    if(NOT TW_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tw_test_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testing/lsan.supp:print_suppressions=0")
endfunction()
