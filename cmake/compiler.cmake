set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose, hence no missing-field warning.
add_compile_options(-Wall -Wextra -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
# g++ 12 reports overlaps that cannot happen inside std::string's own concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(TUMBLEYARD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TUMBLEYARD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumentation makes this analysis report values that are always set; the optimised build keeps it.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Whether these two are found changes every compile or link command, so ./play installs them with what building needs:
# ./check then configures the same build and reuses what ./play built.
find_program(CCACHE ccache)
if(CCACHE)
    # A checkout in another folder compiles the same as this one once ccache sees its paths relative to the checkout.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()
# Debug information, sanitizer reports and __FILE__ then name files from the build folder, as ../src/..., which reads
# the same and resolves wherever the checkout is.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
