mx_fuzz(fuzz_set SOURCES fuzz_set.cpp DEPENDS mx_tutoring mx_content)
mx_fuzz(fuzz_profile SOURCES fuzz_profile.cpp DEPENDS mx_common)
mx_fuzz(fuzz_score_reader SOURCES fuzz_score_reader.cpp DEPENDS mx_scores)
mx_fuzz(fuzz_score_block
  SOURCES fuzz_score_block.cpp ${PROJECT_SOURCE_DIR}/tests/scores/mail_quoting_reference.cpp
  DEPENDS mx_scores)
target_include_directories(fuzz_score_block PRIVATE ${PROJECT_SOURCE_DIR}/tests/scores)
mx_fuzz(fuzz_run_snapshot SOURCES fuzz_run_snapshot.cpp DEPENDS mx_tutoring mx_content)
mx_fuzz(fuzz_gift SOURCES fuzz_gift.cpp DEPENDS mx_content)
