/*
 * Computes the Fourier transform of real samples and the magnitude of each frequency. The real
 * samples go through a full complex transform, of which only half is packed back, because the
 * other half mirrors it as conjugates. The windowed variant works on its own copy of the samples
 * and splits the packed result into real and imaginary parts, from which the magnitudes are then
 * taken.
 */
#include "game/data/chart/onsets/FFT.h"

#include <bit>
#include <numbers>

namespace qv::Tessaline {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

using Complex = std::complex<double>;

// Puts the values in the order that the in-place passes need. `mirrored` counts up with its bits
// reversed, the carry running downward from the top bit: among 8 values, 1 pairs with 4 and 3 with
// 6. Swapping only when `i` is the smaller keeps a pair from being swapped back.
void ReverseIndexBits(std::vector<Complex>& values) {
  for (size_t i = 1, mirrored = 0; i < values.size(); ++i) {
    size_t bit = values.size() / 2;
    for (; mirrored & bit; bit /= 2) mirrored ^= bit;
    mirrored |= bit;
    if (i < mirrored) std::swap(values[i], values[mirrored]);
  }
}

std::vector<Complex> Unpack(std::span<const double> packed) {
  const size_t count = packed.size();
  std::vector<Complex> values(count);
  values[0] = packed[0];
  values[count / 2] = packed[1];
  for (size_t k = 1; k < count / 2; ++k) {
    values[k] = {packed[2 * k], packed[2 * k + 1]};
    values[count - k] = std::conj(values[k]);
  }
  return values;
}

}  // namespace

bool PackedFFT::RealFFT(std::span<double> data, bool forward) {
  const size_t count = data.size();
  if (count < 2 || !std::has_single_bit(count)) return false;
  std::vector<Complex> values = forward ? std::vector<Complex>(data.begin(), data.end()) : Unpack(data);
  Transform(values, forward ? B : -B);
  // Whatever A is, the two exponents add up to -1, so a round trip cancels the factor N that two
  // unscaled transforms leave. With A at 0, 1024 samples are scaled by 1/32 each way.
  const double scale = std::pow(count, forward ? (A - 1) / 2.0 : -(A + 1) / 2.0);
  for (size_t i = 0; i < count; ++i) {
    data[i] = scale * (!forward ? values[i].real() : i % 2 == 0 ? values[i / 2].real() : values[i / 2].imag());
  }
  // The loop left the constant term's imaginary part in slot 1. That is zero for real input, so
  // the slot is free for the highest frequency.
  if (forward) data[1] = scale * values[count / 2].real();
  return true;
}

void PackedFFT::Transform(std::vector<Complex>& values, int sign) {
  const size_t count = values.size();
  // The tables depend on the length alone and are rebuilt only when it changes. The sign is
  // applied on use, so both directions share them.
  if (cosTable.size() != count / 2) {
    cosTable.clear();
    sinTable.clear();
    for (size_t k = 0; k < count / 2; ++k) {
      cosTable.push_back(std::cos(kTurn * k / count));
      sinTable.push_back(std::sin(kTurn * k / count));
    }
  }
  ReverseIndexBits(values);
  for (size_t half = 1; half < count; half *= 2) {
    for (size_t k = 0; k < half; ++k) {
      // Scales the step to the table: with 8 values and `half` at 2, k = 1 reads entry 2, a
      // quarter turn.
      const size_t angle = k * (count / 2 / half);
      const Complex turn(cosTable[angle], sign * sinTable[angle]);
      for (size_t i = k; i < count; i += 2 * half) {
        const Complex turned = values[i + half] * turn;
        values[i + half] = values[i] - turned;
        values[i] += turned;
      }
    }
  }
}

bool FFT::RealFFT(std::span<const float> data, bool hamming) {
  std::vector<double> window(data.begin(), data.end());
  if (hamming) ApplyHammingWindow(window);
  if (!PackedFFT::RealFFT(window, true)) return false;
  SeparateComplexNumbers(window);
  return true;
}

void FFT::ApplyHammingWindow(std::span<double> data) {
  for (size_t i = 0; i < data.size(); ++i) data[i] *= 0.54 - 0.46 * std::cos(kTurn * i / (data.size() - 1));
}

void FFT::SeparateComplexNumbers(std::span<const double> complexNumbers) {
  const size_t half = complexNumbers.size() / 2;
  real.assign(half + 1, 0);
  imag.assign(half + 1, 0);
  for (size_t k = 0; k < half; ++k) {
    real[k] = static_cast<float>(complexNumbers[2 * k]);
    imag[k] = static_cast<float>(complexNumbers[2 * k + 1]);
  }
  // The loop put the highest frequency's term in imag[0]. The swap moves it to its own place and
  // brings back the 0 that real[half] still holds.
  std::swap(imag[0], real[half]);
}

void FFT::FillSpectrum(std::vector<float>& data) const {
  data.resize(real.size());
  for (size_t k = 0; k < real.size(); ++k) data[k] = std::sqrt(real[k] * real[k] + imag[k] * imag[k]);
}

const std::vector<float>& FFT::GetPowerSpectrum() {
  FillSpectrum(spectrum);
  return spectrum;
}

}  // namespace qv::Tessaline
