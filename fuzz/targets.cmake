mx_fuzz(fuzz_set SOURCES fuzz_set.cpp DEPENDS mx_tutoring mx_content)
mx_fuzz(fuzz_profile SOURCES fuzz_profile.cpp DEPENDS mx_common)
