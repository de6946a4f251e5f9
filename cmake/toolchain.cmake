# Compiler flags, the compile cache and the linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Records are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports these falsely inside std::string and std::optional when it optimises, as both presets do.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()

if(TAVO_SANITIZE)
  # ASan catches a bad pointer when it is used. UBSan's own checks of every pointer would double the objects' size.
  # A float cast to an integer it does not fit is undefined too, but outside UBSan's default set: it is named here.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,null,alignment,pointer-overflow,nonnull-attribute
                      -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # A test program is started once for each test. At a fixed address it has no million pointers for the loader to
  # relocate first, which saves a tenth of the start of a plain test and about 5 % of one that logs in.
  add_link_options(-no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# Thin archives: relinking after a one-file change does not copy a whole layer. Mold reads every member itself and needs
# no symbol index, which would cost reading all of them again at each change.
set(TAVO_AR_INDEX "")
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  set(TAVO_AR_INDEX "S")
endif()

set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT${TAVO_AR_INDEX} <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT${TAVO_AR_INDEX} <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
