# A static library of every source under `folder`, which can include only itself and the modules in USES.
#
# Each module has an include root of its own that holds just a link to its folder, so an include that points against
# the direction of the dependencies does not compile.
function(tumbleyard_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})

    string(REGEX REPLACE "^(src|tools|tests)/" "" prefix ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
endfunction()
