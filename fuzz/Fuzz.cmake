# libFuzzer targets (clang only): the save reader, and one target per shipped
# asset file through the start-up loaders, each seeded from the shipped file.
# `fuzz` builds them all; scripts/run-tests runs each for a bounded time.

add_custom_target(fuzz)

add_executable(fuzz_save ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/save_reader.cpp)
target_link_libraries(fuzz_save PRIVATE content)
target_link_options(fuzz_save PRIVATE -fsanitize=fuzzer)
add_dependencies(fuzz fuzz_save)

# "<target> <asset>" per line, for the runner to seed each target from its file.
set(fuzz_manifest "")
file(GLOB_RECURSE fuzz_assets RELATIVE ${FLAPJACK_ASSETS_DIR} CONFIGURE_DEPENDS
     ${FLAPJACK_ASSETS_DIR}/*.json)
foreach(asset IN LISTS fuzz_assets)
  string(REGEX REPLACE "[/.]" "_" name ${asset})
  string(REGEX REPLACE "_json$" "" name ${name})
  add_executable(fuzz_asset_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/asset_loader.cpp)
  target_link_libraries(fuzz_asset_${name} PRIVATE content)
  target_compile_definitions(fuzz_asset_${name} PRIVATE FLAPJACK_FUZZ_ASSET="${asset}")
  target_link_options(fuzz_asset_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz fuzz_asset_${name})
  string(APPEND fuzz_manifest "fuzz_asset_${name} ${asset}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/fuzz_assets.txt "${fuzz_manifest}")
