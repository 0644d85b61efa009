'use strict';
// The mix of BM_Mix in bench/NumberBench.cpp (add, subtract, multiply by a factor, divide, compare)
// over the very same operands, in break_infinity.js. Prints ns per operation for both and the ratio.
// Usage: node mix.js <NumberBench JSON output>
const fs = require('fs');
const Decimal = require('break_infinity.js');

// Must match NumberBench.cpp so that both sides work on the same numbers.
const GeneratorSeed = 2463534242;
const OperandCount = 1024;
const MantissaSteps = 900000;
const MantissaStep = 1e-3;
const BandLow = 100;
const PowerCount = 16;
const FactorSteps = 10000;
const FactorLow = 0.5;
const MixOperations = 5;

const Repetitions = 5;
const WarmUpIterations = 1000000;
const TimedIterations = 2000000;
const RequiredRatio = 5;

let state = GeneratorSeed;
function next() {
  state = (state ^ (state << 13)) >>> 0;
  state = (state ^ (state >>> 17)) >>> 0;
  state = (state ^ (state << 5)) >>> 0;
  return state;
}

function drawDecimal() {
  const mantissa = BandLow + (next() % MantissaSteps) * MantissaStep;
  return Decimal.fromMantissaExponent(mantissa, next() % PowerCount);
}

const as = [];
const bs = [];
const factors = [];
for (let i = 0; i < OperandCount; ++i) {
  as.push(drawDecimal());
  bs.push(drawDecimal());
  factors.push(FactorLow + (next() % FactorSteps) * MantissaStep);
}

// Sums a field of every result so that no operation can be left out.
function runMix(iterations) {
  let sink = 0;
  for (let i = 0; i < iterations; ++i) {
    const k = i % OperandCount;
    const a = as[k];
    const b = bs[k];
    sink += a.add(b).e + a.sub(b).e + a.mul(factors[k]).e + a.div(b).e + (a.lt(b) ? 1 : 0);
  }
  return sink;
}

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

function measureJs() {
  runMix(WarmUpIterations);
  const perOperation = [];
  let sink = 0;
  for (let r = 0; r < Repetitions; ++r) {
    const start = process.hrtime.bigint();
    sink += runMix(TimedIterations);
    const elapsed = Number(process.hrtime.bigint() - start);
    perOperation.push(elapsed / (TimedIterations * MixOperations));
  }
  if (Number.isNaN(sink)) throw new Error('the mix produced no numbers');
  return median(perOperation);
}

function readCpp(path) {
  const report = JSON.parse(fs.readFileSync(path, 'utf8'));
  const mix = report.benchmarks.find((b) => b.run_name === 'BM_Mix' && b.aggregate_name === 'median');
  if (!mix) throw new Error(`no median of BM_Mix in ${path}`);
  return mix.ns_per_op;
}

const cpp = readCpp(process.argv[2]);
const js = measureJs();
const ratio = js / cpp;
console.log(`Number (C++):       ${cpp.toFixed(2)} ns/op`);
console.log(`break_infinity.js:  ${js.toFixed(2)} ns/op`);
console.log(`ratio:              ${ratio.toFixed(1)}x (bar: at least ${RequiredRatio}x)`);
process.exitCode = ratio >= RequiredRatio ? 0 : 1;
