// tavo::cr::exp and tavo::cr::pow against GNU MPFR over random arguments of
// the model's kinds (model_arguments.h): every result must have MPFR's
// bits. Also runs the fast path's second step alone on every argument of
// exp's main range, both versions of pow's fast path (by FMA, where the
// processor has it, and by splitting) on every pow argument, and the slow
// path alone on every 256th argument, and counts which path decided each
// call.
//
//   correctly_rounded_differential COUNT [SEED] -> exit 0 when no result
//   differs; prints the counts, the paths' shares and the time taken.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "model/correctly_rounded/exp.h"
#include "model/correctly_rounded/fast_paths.h"
#include "model/correctly_rounded/multiprecision.h"
#include "model/correctly_rounded/pow.h"
#include "model_arguments.h"
#include "mpfr_reference.h"

namespace {

using namespace tavo::cr;
using testing::bits_of;

struct Tally {
  long long calls = 0;
  long long main_range = 0;  // exp: 2^-60 <= |x| < 708
  long long differences = 0;
  long long first_step = 0;  // exp only: the plain-double step decided
  long long fast = 0;        // the fast path decided (both steps)
  long long slow_checked = 0;
  long long both_versions = 0;  // pow: the fast path by FMA and by splitting
};

void report_difference(long long& differences, const char* what, double x, double y, double ours,
                       double mpfr) {
  if (++differences <= 20) {
    std::printf("DIFFERS %s(%a, %a): %a, MPFR %a\n", what, x, y, ours, mpfr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const long long count = std::atoll(argv[1]);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  testing::ArgumentSource source(seed);
  Tally exp_tally, pow_tally;
  const auto started = std::chrono::steady_clock::now();
  for (long long i = 0; i < count; ++i) {
    const double x = source.next_exp_argument();
    const double expected = testing::mpfr_exp(x);
    const double ours = tavo::cr::exp(x);
    ++exp_tally.calls;
    if (bits_of(ours) != bits_of(expected))
      report_difference(exp_tally.differences, "exp", x, 0, ours, expected);
    double result;
    const double size = x < 0 ? -x : x;
    if (size >= 0x1p-60 && size < 708) {  // the main range, where the paths are counted
      ++exp_tally.main_range;
      // Each step alone too: the second on every argument, not only on
      // those the first leaves.
      double accurate;
      const bool accurate_decided = detail::accurate_exp(x, 0, 0, &accurate);
      if (accurate_decided && bits_of(accurate) != bits_of(expected))
        report_difference(exp_tally.differences, "accurate_exp", x, 0, accurate, expected);
      if (detail::first_exp_step(x, 0, 0, &result)) {
        ++exp_tally.first_step;
        ++exp_tally.fast;
        if (bits_of(result) != bits_of(expected))
          report_difference(exp_tally.differences, "first_exp_step", x, 0, result, expected);
      } else if (accurate_decided) {
        ++exp_tally.fast;
      }
    }
    if (i % 256 == 0 && x != 0 && x > -746 && x < 710 && (x > 0x1p-60 || x < -0x1p-60)) {
      ++exp_tally.slow_checked;
      const double slow = detail::slow_exp(x);
      if (bits_of(slow) != bits_of(expected))
        report_difference(exp_tally.differences, "slow_exp", x, 0, slow, expected);
    }

    const testing::PowArguments a = source.next_pow_argument();
    const double pow_expected = testing::mpfr_pow(a.x, a.y);
    const double pow_ours = tavo::cr::pow(a.x, a.y);
    ++pow_tally.calls;
    if (bits_of(pow_ours) != bits_of(pow_expected)) {
      report_difference(pow_tally.differences, "pow", a.x, a.y, pow_ours, pow_expected);
    }
    ++pow_tally.main_range;
    if (a.x != 1 && detail::fast_pow(a.x, a.y, &result)) ++pow_tally.fast;
#if TAVO_CR_FMA_VERSIONS
    // Both versions of the fast path, whichever pow takes: the same
    // decision and the same bits.
    if (detail::processor_has_fma() && a.x != 1) {
      double by_fma = 0, by_splitting = 0;
      const bool fma_decided = detail::fast_pow_by_fma(a.x, a.y, &by_fma);
      const bool splitting_decided = detail::fast_pow_by_splitting(a.x, a.y, &by_splitting);
      ++pow_tally.both_versions;
      if (fma_decided != splitting_decided || bits_of(by_fma) != bits_of(by_splitting))
        report_difference(pow_tally.differences, "fast_pow_by_fma against by splitting", a.x, a.y, by_fma,
                          by_splitting);
    }
#endif
    if (i % 256 == 0 && a.x != 1) {
      ++pow_tally.slow_checked;
      const double slow = detail::slow_pow(a.x, a.y);
      if (bits_of(slow) != bits_of(pow_expected)) {
        report_difference(pow_tally.differences, "slow_pow", a.x, a.y, slow, pow_expected);
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto share = [](long long part, long long whole) { return whole ? 100.0 * part / whole : 0.0; };
  std::printf("exp: %lld arguments (seed %" PRIu64
              "), %lld differ from MPFR; of the %lld with 2^-60 <= |x| < 708, "
              "the first step decided %.3f%%, the fast path %.4f%%, the slow path %lld (1 in %.0f); "
              "the slow path also run alone on %lld\n",
              exp_tally.calls, seed, exp_tally.differences, exp_tally.main_range,
              share(exp_tally.first_step, exp_tally.main_range), share(exp_tally.fast, exp_tally.main_range),
              exp_tally.main_range - exp_tally.fast,
              static_cast<double>(exp_tally.main_range) /
                  static_cast<double>(exp_tally.main_range - exp_tally.fast +
                                      (exp_tally.main_range == exp_tally.fast)),
              exp_tally.slow_checked);
  std::printf(
      "pow: %lld arguments, %lld differ from MPFR; the fast path decided %.4f%%, the slow path %lld "
      "(1 in %.0f); the slow path also run alone on %lld; the fast path by FMA and by splitting "
      "compared on %lld\n",
      pow_tally.calls, pow_tally.differences, share(pow_tally.fast, pow_tally.calls),
      pow_tally.calls - pow_tally.fast,
      static_cast<double>(pow_tally.calls) /
          static_cast<double>(pow_tally.calls - pow_tally.fast + (pow_tally.calls == pow_tally.fast)),
      pow_tally.slow_checked, pow_tally.both_versions);
  std::printf("%.1f s\n", seconds);
  return exp_tally.differences == 0 && pow_tally.differences == 0 ? 0 : 1;
}
