# GCC 12 at -O3 inlines std::string's concatenation ("x" + s, s + "x",
# s.insert) and then warns about a copy it cannot prove in bounds (GCC bugs
# 105329, 105651): a false positive inside libstdc++ (char_traits.h), not in
# the code that calls it. It comes under several names (-Wrestrict,
# -Wstringop-overflow, -Warray-bounds, -Wstringop-overread); silencing one
# lets the next report the same copy. Any file that joins strings can hit it,
# so a list of files never stays complete: the four are silenced for every
# file, but only in configurations that compile at -O3 with GCC 12. At -O2
# and below (the checking builds, RelWithDebInfo, Debug) and with any other
# compiler they stay on for all code.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
  return()
endif()

set(gcc12_o3_configs)
foreach(config Debug Release RelWithDebInfo MinSizeRel ${CMAKE_BUILD_TYPE} ${CMAKE_CONFIGURATION_TYPES})
  string(TOUPPER "${config}" upper)
  # The last -O on the command line wins.
  string(REGEX MATCHALL "(^| )-O(fast|[0-9sgz]*)" levels "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}")
  list(LENGTH levels n)
  if(n GREATER 0)
    list(GET levels -1 level)
    string(STRIP "${level}" level)
    if(level STREQUAL "-O3" OR level STREQUAL "-Ofast")
      list(APPEND gcc12_o3_configs ${config})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES gcc12_o3_configs)
if(gcc12_o3_configs)
  string(REPLACE ";" "," config_list "${gcc12_o3_configs}")
  add_compile_options(
    "$<$<CONFIG:${config_list}>:-Wno-restrict;-Wno-stringop-overflow;-Wno-array-bounds;-Wno-stringop-overread>")
endif()
