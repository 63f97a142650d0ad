#pragma once

// The system's entry: shared state, start-up, run, end. Does not return.
[[noreturn]] void MainProgram();
