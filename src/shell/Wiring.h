#pragma once
// The one place that fills what the lower libraries leave open for the higher ones: the interfaces
// they declare, their hooks and the factories they build through. Every entry point calls it before
// anything else of the game runs: the scenes' registration, the harnesses, tests, benchmarks and fuzz
// targets.
class Wiring {
public:
    // Idempotent; what it installs stays for the whole process (resets of the records, the tasks or
    // the scenes keep it).
    static void Install();
};
