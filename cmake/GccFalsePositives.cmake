# GCC 12 at -O3 inlines std::string's concatenation ("x" + s, s.insert) and
# then warns about copies it cannot prove apart (-Wrestrict, GCC bug 105329):
# a false positive inside libstdc++, not in the code that calls it. Silenced
# for the files where it occurs, and only there; a newer GCC warns as usual.
# Each entry: the folder whose CMakeLists.txt makes the target, then the file.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(gcc12_restrict_files
      hilfsmittel tests/CalculatorTest.cpp
      korvalin datenblatt/TDatenblattBauteil.cpp
      korvalin datenblatt/TDatenblattGlaserVergleich.cpp
      korvalin datenblatt/TDatenblattMassen.cpp
      korvalin datenblatt/TDatenblattRahmen.cpp
      korvalin datenblatt/TDatenblattReferenzBauteil.cpp
      korvalin datenblatt/TDatenblattTemperaturVergleich.cpp
      korvalin datenblatt/TDatenblattUebersicht.cpp
      korvalin shell/Export.cpp
      korvalin shell/MruList.cpp
      korvalin shell/Sicherungskopie.cpp
      korvalin shell/korpusApp.cpp
      lmbpilot32 NavHelpProject.cpp
      platform tests/FileIOTest.cpp
      stammwerk grafik/TBauteilGrafikBeschriftung.cpp
      tauplot diagramm/GlaserFormeln.cpp)
  list(LENGTH gcc12_restrict_files n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET gcc12_restrict_files ${i} folder)
    list(GET gcc12_restrict_files ${j} file)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${folder}/${file}
                                DIRECTORY ${CMAKE_SOURCE_DIR}/${folder}
                                PROPERTIES COMPILE_OPTIONS -Wno-restrict)
  endforeach()
endif()
