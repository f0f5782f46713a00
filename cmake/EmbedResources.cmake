# Builds files into an executable so it needs nothing beside it to find them: skin pictures, sound
# cues, test fixtures. Each file becomes a generated C++ source holding its bytes, which registers
# them with bp::ui::RegisterResource during static initialisation; bp::ui::FindResource then finds
# them by name without regard to letter case.
#
# bp_embed_resources(TARGET <target> DIR <folder>)
#   Embeds every file of <folder> (not its subfolders; names starting with '.' are skipped) into
#   <target>. The resource name is the file name without folder and last extension
#   ("Skins/tloSamolot.jpg" -> "tloSamolot"). Two files whose names differ only in extension or
#   letter case are refused at configure time. The generated sources are added to <target> itself,
#   never to a static library, so the linker cannot drop an unreferenced registration. <target>
#   must link bp_ui (for ui/Resources.h and RegisterResource). Sources are regenerated at build
#   time when a file changes; files added to or removed from <folder> are noticed on the next build.
#
# This file is also its own generator: run with -P and the BP_EMBED_* variables, it writes one
# generated source.

set(BP_EMBED_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(bp_embed_resources)
  cmake_parse_arguments(ARG "" "TARGET;DIR" "" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_DIR)
    message(FATAL_ERROR "bp_embed_resources: TARGET and DIR are required")
  endif()
  if(NOT TARGET ${ARG_TARGET})
    message(FATAL_ERROR "bp_embed_resources: ${ARG_TARGET} is not a target")
  endif()
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "bp_embed_resources: ${dir} is not a folder")
  endif()

  file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${dir}/*")
  list(SORT files)
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_resources)
  set(seen)
  set(index 0)
  foreach(file IN LISTS files)
    get_filename_component(fileName "${file}" NAME)
    if(fileName MATCHES "^\\.")
      continue()
    endif()
    get_filename_component(name "${file}" NAME_WLE)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      message(FATAL_ERROR "bp_embed_resources: two files of ${dir} share the resource name \"${name}\"")
    endif()
    list(APPEND seen "${key}")

    string(MAKE_C_IDENTIFIER "${name}" ident)
    set(out ${outdir}/${index}_${ident}.cpp)
    math(EXPR index "${index} + 1")
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DBP_EMBED_INPUT=${file} -DBP_EMBED_OUTPUT=${out} -DBP_EMBED_NAME=${name}
              -P ${BP_EMBED_RESOURCES_SCRIPT}
      DEPENDS ${file} ${BP_EMBED_RESOURCES_SCRIPT}
      COMMENT "Embedding resource ${name}"
      VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${out})
  endforeach()
endfunction()

# bp_embed_resource_library(NAME <library> DIR <folder>)
#   The same files compiled once into an object library. Every target that links <library> gets the
#   objects themselves in its link (object libraries are never archived), so the registrations stay,
#   and several programs share one compilation of the same folder.
function(bp_embed_resource_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "" ${ARGN})
  add_library(${ARG_NAME} OBJECT)
  target_link_libraries(${ARG_NAME} PUBLIC bp_ui)
  bp_embed_resources(TARGET ${ARG_NAME} DIR ${ARG_DIR})
endfunction()

# Generator mode: one input file -> one C++ source that registers its bytes.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED BP_EMBED_INPUT)
  file(READ "${BP_EMBED_INPUT}" hex HEX)
  # Sixteen bytes a line keeps the source readable by compilers and editors alike.
  string(REPEAT "[0-9a-f]" 32 line)
  string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")

  string(REPLACE "\\" "\\\\" literal "${BP_EMBED_NAME}")
  string(REPLACE "\"" "\\\"" literal "${literal}")
  if(bytes STREQUAL "")
    set(data "const std::span<const std::uint8_t> kBytes{};")
  else()
    set(data "alignas(16) const std::uint8_t kData[] = {\n${bytes}};\nconst std::span<const std::uint8_t> kBytes{kData, sizeof kData};")
  endif()

  # Write beside and rename, so an interrupted build never leaves a half source behind.
  file(WRITE "${BP_EMBED_OUTPUT}.tmp"
"// Generated from ${BP_EMBED_INPUT} by EmbedResources.cmake; do not edit.
#include <cstdint>
#include <span>

#include \"ui/Resources.h\"

namespace {

${data}

struct Registration {
    Registration() { bp::ui::RegisterResource(\"${literal}\", kBytes); }
} const registration;

}  // namespace
")
  file(RENAME "${BP_EMBED_OUTPUT}.tmp" "${BP_EMBED_OUTPUT}")
endif()
