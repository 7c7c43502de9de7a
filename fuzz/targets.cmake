mx_fuzz(fuzz_set SOURCES fuzz_set.cpp DEPENDS mx_tutoring mx_content)
