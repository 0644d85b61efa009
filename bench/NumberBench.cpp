/*
 * Times arithmetic, comparison and text conversion of game::Number, one benchmark per operation
 * plus a mix of five. All of them cycle through one shared table of operands, drawn once from a
 * fixed seed, so every run sees the same values. The table is fetched before the timed loop, which
 * keeps the drawing out of the results.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/Number.h"

namespace {

using game::Number;

// Operands are drawn by xorshift32 so that bench/break_infinity/mix.js can draw the very same ones.
constexpr std::uint32_t GeneratorSeed = 2463534242u;
constexpr std::size_t OperandCount = 1024;  // a power of two, cycled with a mask
// Steps of 0.001 spread mantissas over BandLow to BandLow + 899.999; the same step takes factors
// from 0.5 to 10.499.
constexpr std::uint32_t MantissaSteps = 900000;
constexpr double MantissaStep = 1e-3;
constexpr std::uint32_t PowerCount = 16;  // close amounts and amounts far enough apart to drop
constexpr std::uint32_t FactorSteps = 10000;
constexpr double FactorLow = 0.5;
// Must equal the number of operations in the loop of BM_Mix, or ns_per_op comes out wrong.
constexpr int MixOperations = 5;

struct Operands {
    Number a;
    Number b;
    double factor;
};

// The state must never be zero, since shifts and xors would then return zero forever; a nonzero
// seed cannot lead there.
class Xorshift32 {
public:
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

private:
    std::uint32_t state = GeneratorSeed;
};

// The mantissa is drawn before the power, in separate statements, because the order of draws
// decides the values.
Number DrawNumber(Xorshift32& random) {
    const double mantissa = Number::BandLow + (random.Next() % MantissaSteps) * MantissaStep;
    return Number(mantissa, static_cast<int>(random.Next() % PowerCount));
}

const std::vector<Operands>& AllOperands() {
    static const std::vector<Operands> operands = [] {
        Xorshift32 random;
        std::vector<Operands> drawn;
        for (std::size_t i = 0; i < OperandCount; ++i) {
            // Each entry uses five draws: two for a, two for b, one for the factor.
            const Number a = DrawNumber(random);
            const Number b = DrawNumber(random);
            drawn.push_back({a, b, FactorLow + (random.Next() % FactorSteps) * MantissaStep});
        }
        return drawn;
    }();
    return operands;
}

template <class Operation>
void RunOverOperands(benchmark::State& state, Operation operation) {
    const std::vector<Operands>& operands = AllOperands();
    std::size_t i = 0;
    // DoNotOptimize keeps the compiler from dropping a result that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(operation(operands[i++ % OperandCount]));
}

void BM_Add(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a + o.b; });
}
void BM_Subtract(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a - o.b; });
}
void BM_Multiply(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a * o.factor; });
}
void BM_Divide(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a / o.b; });
}
void BM_Compare(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a < o.b; });
}
void BM_ToString(benchmark::State& state) {
    RunOverOperands(state, [](const Operands& o) { return o.a.ToString(); });
}

// The mix that bench/break_infinity/run.sh sets against break_infinity.js; ns_per_op is per operation.
void BM_Mix(benchmark::State& state) {
    const std::vector<Operands>& operands = AllOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ % OperandCount];
        benchmark::DoNotOptimize(o.a + o.b);
        benchmark::DoNotOptimize(o.a - o.b);
        benchmark::DoNotOptimize(o.a * o.factor);
        benchmark::DoNotOptimize(o.a / o.b);
        benchmark::DoNotOptimize(o.a < o.b);
    }
    // The inverted rate is seconds divided by billions of operations, thus nanoseconds: a million
    // iterations in 0.1 s are 5 million operations, 0.1 / 0.005 = 20.
    const double operations = static_cast<double>(state.iterations()) * MixOperations;
    state.counters["ns_per_op"] =
        benchmark::Counter(operations / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_Compare);
BENCHMARK(BM_ToString);
BENCHMARK(BM_Mix);

}  // namespace

BENCHMARK_MAIN();
