# Script: turns the file SVG into the file PNG with RSVG_CONVERT.
file(READ ${SVG} text)
string(REGEX MATCH "<svg[^>]*>" root "${text}")

# The number in an attribute of the root, in hundredths because CMake counts in integers; empty when there is none.
function(read_hundredths attribute result)
    set(value "")
    if(root MATCHES "[ \t\r\n]${attribute}=[\"']([0-9]+)\\.?([0-9]*)(px)?[\"']")
        string(SUBSTRING "${CMAKE_MATCH_2}00" 0 2 fraction)
        math(EXPR value "${CMAKE_MATCH_1} * 100 + 1${fraction} - 100")
    endif()
    set(${result} "${value}" PARENT_SCOPE)
endfunction()

read_hundredths(width width)
read_hundredths(height height)
read_hundredths(data-raster-scale scale)
if(NOT width OR NOT height)
    message(FATAL_ERROR "${SVG}: the root needs a width and a height in pixels")
endif()

# Small art is what the camera zooms in on; large art is backdrop, and would cost too much memory as fine.
if(NOT scale)
    math(EXPR area "${width} * ${height} / 10000")
    if(area LESS_EQUAL 90000)
        set(scale 200)
    elseif(area LESS_EQUAL 260000)
        set(scale 150)
    elseif(area LESS_EQUAL 1500000)
        set(scale 100)
    elseif(area LESS_EQUAL 3000000)
        set(scale 75)
    else()
        set(scale 50)
    endif()
endif()

# Whole sizes are asked for, since a zoom factor would leave a half-covered last row and so a seam between tiles.
math(EXPR columns "(${width} * ${scale} + 9999) / 10000")
math(EXPR rows "(${height} * ${scale} + 9999) / 10000")
if(columns GREATER 8000 OR rows GREATER 8000)
    message(FATAL_ERROR "${SVG}: ${columns} by ${rows} pixels is too large for a texture; lower data-raster-scale")
endif()
execute_process(COMMAND ${RSVG_CONVERT} -w ${columns} -h ${rows} -o ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
