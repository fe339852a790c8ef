# Bakes every sound recipe into a wave file under sounds/ in the build folder (see docs/sound.md).
find_program(SOX sox REQUIRED)

# The baker stands apart from the platform, so that changing the game never bakes the sounds again.
tumbleyard_module(sound_baker tools/sound_baker USES fmt::fmt)
add_executable(sound-baker tools/sound_baker/main.cpp)
target_link_libraries(sound-baker PRIVATE sound_baker)

set(instruments ${PROJECT_SOURCE_DIR}/tools/sound_baker/instruments.sound)
set(waves)
foreach(root content tests/content)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${root}
        ${PROJECT_SOURCE_DIR}/${root}/*.sound)
    foreach(recipe ${recipes})
        string(REGEX REPLACE "\\.sound$" ".wav" wave ${PROJECT_BINARY_DIR}/sounds/${recipe})
        add_custom_command(OUTPUT ${wave}
            COMMAND sound-baker ${instruments} ${PROJECT_SOURCE_DIR}/${root}/${recipe} ${wave}
            DEPENDS sound-baker ${instruments} ${PROJECT_SOURCE_DIR}/${root}/${recipe}
            COMMENT "Baking ${recipe}")
        list(APPEND waves ${wave})
    endforeach()
endforeach()
add_custom_target(sounds ALL DEPENDS ${waves})
