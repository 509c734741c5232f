# embed_resources(<executable> NAME <name> FILE <path> [NAME <name> FILE <path>]...)
#
# Compiles each file into the executable as a resource that vcl::FindResource(<name>) returns
# (src/platform/vcl/layout/resources.h). A relative path is taken from the calling directory.
# Names are letters, digits, '_', '.' and '-', compared exactly; a name the target already
# embeds is refused here, at configure time.
#
# The C++ source for each file is generated at build time, so editing the file rebuilds it. The
# source goes into the executable itself, not into a library, so the linker cannot drop a
# registration that nothing refers to.
include_guard(GLOBAL)

set(EMBED_RESOURCES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedResourceSource.cmake"
    CACHE INTERNAL "Script that writes the source of one embedded resource")

function(embed_resources target)
    set(usage "usage: embed_resources(<executable> NAME <name> FILE <path> [NAME <name> FILE <path>]...)")
    if(NOT TARGET ${target})
        message(FATAL_ERROR "embed_resources: no target named \"${target}\"\n${usage}")
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        message(FATAL_ERROR "embed_resources: \"${target}\" is a ${type}, not an executable: "
            "resources go into the executable so that the linker keeps them")
    endif()
    list(LENGTH ARGN count)
    math(EXPR remainder "${count} % 4")
    if(count EQUAL 0 OR NOT remainder EQUAL 0)
        message(FATAL_ERROR "embed_resources(${target}): expected pairs of NAME and FILE\n${usage}")
    endif()

    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 4)
        math(EXPR name_index "${index} + 1")
        math(EXPR file_keyword_index "${index} + 2")
        math(EXPR file_index "${index} + 3")
        list(GET ARGN ${index} name_keyword)
        list(GET ARGN ${name_index} name)
        list(GET ARGN ${file_keyword_index} file_keyword)
        list(GET ARGN ${file_index} file)
        if(NOT name_keyword STREQUAL "NAME" OR NOT file_keyword STREQUAL "FILE")
            message(FATAL_ERROR "embed_resources(${target}): expected NAME <name> FILE <path>, "
                "found \"${name_keyword} ${name} ${file_keyword} ${file}\"\n${usage}")
        endif()
        _embed_one_resource(${target} "${name}" "${file}")
    endforeach()
    target_link_libraries(${target} PRIVATE vcl_layout)
endfunction()

function(_embed_one_resource target name file)
    if(NOT name MATCHES "^[A-Za-z0-9_.-]+$")
        message(FATAL_ERROR "embed_resources(${target}): resource name \"${name}\" must be made of "
            "letters, digits, '_', '.' and '-'")
    endif()
    get_property(embedded TARGET ${target} PROPERTY EMBEDDED_RESOURCE_NAMES)
    if(name IN_LIST embedded)
        message(FATAL_ERROR "embed_resources(${target}): duplicate resource name \"${name}\": "
            "the target already embeds a resource of that name")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY EMBEDDED_RESOURCE_NAMES "${name}")

    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A file made during the build (under the build tree) need not exist yet; its custom
    # command's output is then what the embedding depends on.
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${file}" NORMALIZE generated)
    if(NOT generated AND (NOT EXISTS "${file}" OR IS_DIRECTORY "${file}"))
        message(FATAL_ERROR "embed_resources(${target}): resource \"${name}\": no file \"${file}\"")
    endif()

    set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources/${name}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}"
            "-DRESOURCE_NAME=${name}" "-DRESOURCE_FILE=${file}" "-DOUTPUT_FILE=${output}"
            -P "${EMBED_RESOURCES_SCRIPT}"
        DEPENDS "${file}" "${EMBED_RESOURCES_SCRIPT}"
        COMMENT "Embedding resource ${name} from ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
