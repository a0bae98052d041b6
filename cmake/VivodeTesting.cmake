# Helpers that declare the tests.
#   vivode_logic_test(NAME SOURCES... LIBS ...)   plain logic, no display
#   vivode_window_test(NAME SOURCES... LIBS ...)  widgets with a faked document view, offscreen platform
#   vivode_e2e_test(NAME SOURCES... LIBS ...)     the real web view, on a virtual X display
set(VIVODE_SOURCE_DIR ${CMAKE_SOURCE_DIR})

function(_vivode_add_test_target name kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vivode_options ${ARG_LIBS} Qt6::Test)
    target_compile_definitions(${name} PRIVATE VIVODE_SOURCE_DIR="${VIVODE_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# Leaks inside third-party libraries are suppressed, each with its reason, in this file.
set(VIVODE_SANITIZER_ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")

function(vivode_logic_test name)
    _vivode_add_test_target(${name} logic ${ARGN})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS logic ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${VIVODE_SANITIZER_ENV}")
endfunction()

function(vivode_window_test name)
    _vivode_add_test_target(${name} window ${ARGN})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS window
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1")
endfunction()

function(vivode_e2e_test name)
    _vivode_add_test_target(${name} e2e ${ARGN})
    find_program(XVFB Xvfb REQUIRED)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/on_display.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox")
endfunction()
