# A process that saves without end, for the test that kills it in the middle of saves.
add_executable(tavrel_outil_sauve_en_boucle
               ${CMAKE_CURRENT_SOURCE_DIR}/records/outil_sauve_en_boucle.cpp)
target_link_libraries(tavrel_outil_sauve_en_boucle PRIVATE tavrel_records tavrel_warnings)
if(TARGET records_test_sauvegarde_tuee)
    target_compile_definitions(records_test_sauvegarde_tuee PRIVATE
        TAVREL_OUTIL_SAUVE_EN_BOUCLE="$<TARGET_FILE:tavrel_outil_sauve_en_boucle>")
    add_dependencies(records_test_sauvegarde_tuee tavrel_outil_sauve_en_boucle)
endif()
