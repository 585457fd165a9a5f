# A helper that saves a record from another process, so that a test can run it as an
# unprivileged user (root writes through file permissions).
add_executable(tavrel_outil_sauve ${CMAKE_CURRENT_SOURCE_DIR}/records/outil_sauve_records.cpp)
target_link_libraries(tavrel_outil_sauve PRIVATE tavrel_records tavrel_warnings)
if(TARGET records_test_sauvegarde_echouee)
    target_compile_definitions(records_test_sauvegarde_echouee PRIVATE
                               TAVREL_OUTIL_SAUVE="$<TARGET_FILE:tavrel_outil_sauve>")
    add_dependencies(records_test_sauvegarde_echouee tavrel_outil_sauve)
endif()
