# zazodi_layer(<folder> USES <targets> [PORTABLE <patterns>])
# A static library of the sources in a folder and of its form layouts in resources/layouts/<folder>.
# A native build takes only those that match the PORTABLE patterns.
function(zazodi_layer name)
    cmake_parse_arguments(arg "" "" "USES;PORTABLE" ${ARGN})
    if(WIN32)
        set(patterns ${name}/*.cpp resources/layouts/${name}/*.cpp)
    else()
        list(TRANSFORM arg_PORTABLE PREPEND ${name}/ OUTPUT_VARIABLE patterns)
    endif()
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${arg_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
endfunction()

# Everything that goes into build/dist.
add_custom_target(product)

# zazodi_dll(<name> <sources>): <name>_x64.dll, exporting only what is marked for export.
function(zazodi_dll name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}_x64)
    target_link_options(${name} PRIVATE -Wl,--exclude-all-symbols)
    install(TARGETS ${name} LIBRARY DESTINATION .)
    add_dependencies(product ${name})
endfunction()
