find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(TUMBLEYARD_FONT Comfortaa-Bold.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/comfortaa comfortaa TTF
    REQUIRED)

# A target that turns every SVG under `folder` into a PNG of the same path under `output` in the build folder.
function(tumbleyard_art name folder output)
    set(script ${PROJECT_SOURCE_DIR}/cmake/rasterise.cmake)
    set(root ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.svg)
    set(images)
    foreach(drawing IN LISTS drawings)
        cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE image)
        set(image ${PROJECT_BINARY_DIR}/${output}/${image})
        add_custom_command(OUTPUT ${image}
            COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${root}/${drawing} -DPNG=${image} -P ${script}
            DEPENDS ${root}/${drawing} ${script}
            COMMENT "Rasterising ${drawing}"
            VERBATIM)
        list(APPEND images ${image})
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${images})
endfunction()
