# The tests that run the programs themselves: every playtest script, and the game in a real window.

# Runs `script` once for each of its "# options: ..." lines, or just once. What it writes goes under build/play.
function(tumbleyard_play_test script)
    set(path ${PROJECT_SOURCE_DIR}/tests/play/${script})
    string(REGEX REPLACE "\\.play$" "" stem play/${script})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(STRINGS ${path} runs REGEX "^# options:")
    if(NOT runs)
        set(runs "# options:")
    endif()
    foreach(run IN LISTS runs)
        string(REPLACE "# options:" "" options "${run}")
        string(REGEX REPLACE "[^A-Za-z0-9]+" "-" suffix "${options}")
        separate_arguments(options UNIX_COMMAND "${options}")
        set(name ${stem}${suffix})
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${name})
        add_test(NAME ${name} COMMAND playtest ${options} ${path} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT LANGUAGE=en)
    endforeach()
endfunction()

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/play
    ${PROJECT_SOURCE_DIR}/tests/play/*.play)
foreach(script IN LISTS scripts)
    tumbleyard_play_test(${script})
endforeach()

pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
add_executable(close-window ${PROJECT_SOURCE_DIR}/tests/window/close_window.cpp)
target_link_libraries(close-window PRIVATE PkgConfig::X11)
add_test(NAME real-window COMMAND ${PROJECT_SOURCE_DIR}/tests/window/real_window.sh ${PROJECT_BINARY_DIR})
