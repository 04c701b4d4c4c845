# Two commands for a fresh Debian machine:
#   make demo   build Stats.dll, drive it from the host simulator under Wine, rescore
#               examples/ with it; out/demo/index.html shows the results
#   make test   every test: native unit tests (also under ASan/UBSan and TSan)
#               and the Wine end-to-end tests
# Each first runs scripts/bootstrap, which installs only what is missing.
# Also: make bench (cost per call as the log grows, then a million QSOs
# natively and 100 000 through the real DLL under Wine), make fuzz (FUZZ_SECONDS
# of libFuzzer over random sequences of the host's calls).

JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 120

.PHONY: demo test bench fuzz tools demo-tools native native-asan native-tsan win32 clean

demo: demo-tools win32
	scripts/demo

test: tools native native-asan native-tsan win32
	ctest --test-dir build/native-asan --output-on-failure -j$(JOBS)
	ctest --test-dir build/native-tsan --output-on-failure -j$(JOBS)
	ctest --test-dir build/native --output-on-failure -j$(JOBS)

tools:
	@scripts/bootstrap

demo-tools:
	@scripts/bootstrap --demo

native:
	cmake --preset native >/dev/null
	cmake --build --preset native -j$(JOBS)

native-asan:
	cmake --preset native-asan >/dev/null
	cmake --build --preset native-asan -j$(JOBS)

native-tsan:
	cmake --preset native-tsan >/dev/null
	cmake --build --preset native-tsan -j$(JOBS) --target unit_tests

bench: tools native win32
	build/native/engine_bench
	build/native/big_log_bench
	bench/wine_big_log

# The seeds in fuzz/corpus are only read: the run works on a copy in
# build/fuzz/corpus, where its new finds go. Any crash, leak, sanitizer report,
# timeout or runaway memory ends the run with an error, and its input is left
# in build/fuzz/findings. The seeds are long runs' corpora cut down to the
# fewest inputs, of at most 200 bytes, that reach the same code:
#   $PWD/build/fuzz/export_sequence_fuzzer -set_cover_merge=1 -use_counters=0 \
#       -use_value_profile=0 -max_len=200 NEW_EMPTY_DIR $PWD/build/fuzz/corpus
# The fuzzer works in a folder of its own, so every path given to it is absolute.
fuzz: tools
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j$(JOBS)
	mkdir -p build/fuzz/corpus build/fuzz/findings
	cp -n fuzz/corpus/* build/fuzz/corpus/
	$(CURDIR)/build/fuzz/export_sequence_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-timeout=10 -rss_limit_mb=2048 -max_len=4096 \
		-artifact_prefix=$(CURDIR)/build/fuzz/findings/ $(CURDIR)/build/fuzz/corpus

win32:
	cmake --preset win32 >/dev/null
	cmake --build --preset win32 -j$(JOBS)

clean:
	-tests/wine/wine-session stop
	rm -rf build out
