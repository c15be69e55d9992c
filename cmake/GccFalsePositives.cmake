# GCC 12 at -O3 inlines std::string's concatenation ("x" + s, s + "x",
# s.insert) and then warns about a copy it cannot prove in bounds (GCC bugs
# 105329, 105651): a false positive inside libstdc++ (char_traits.h), not in
# the code that calls it. It comes under three names, -Wrestrict,
# -Wstringop-overflow and -Warray-bounds; silencing one lets the next one
# report the same copy, so the three are silenced together, for the files
# where it occurs and only there. A newer GCC warns as usual. Each entry: the
# folder whose CMakeLists.txt makes the target, then the file.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(gcc12_false_positives
      hilfsmittel tests/CalculatorTest.cpp
      hilfsmittel tests/ProfileValuesTest.cpp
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
      korvalin tests/DatenblattListenTest.cpp
      korvalin tests/DatenblattTreiberTest.cpp
      korvalin tests/ExportImportTest.cpp
      korvalin tests/ProjektBefehleTest.cpp
      korvalin tests/StartTest.cpp
      lmbpilot32 NavHelpProject.cpp
      platform tests/FileIOTest.cpp
      platform tests/GdiTextTest.cpp
      stammwerk grafik/TBauteilGrafikBeschriftung.cpp
      stammwerk tests/ErgebnisseBerechnenTest.cpp
      tauplot diagramm/GlaserFormeln.cpp)
  list(LENGTH gcc12_false_positives n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET gcc12_false_positives ${i} folder)
    list(GET gcc12_false_positives ${j} file)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${folder}/${file}
                                DIRECTORY ${CMAKE_SOURCE_DIR}/${folder}
                                PROPERTIES COMPILE_OPTIONS
                                "-Wno-restrict;-Wno-stringop-overflow;-Wno-array-bounds")
  endforeach()
endif()
