#pragma once

#include <complex>
#include <span>
#include <vector>

namespace qv::Tessaline {

/// The Fourier transform of real samples, in place. The spectrum is packed as the constant term, the highest
/// frequency's term, and then the real and the imaginary part of each frequency between them.
class PackedFFT {
 public:
  /// False, and nothing done, unless the length is a power of two.
  bool RealFFT(std::span<double> data, bool forward);

  /// The scale: N samples are scaled by N^((A - 1) / 2) going forward, and by N^(-(A + 1) / 2) going back.
  int A = 0;
  /// The sign of the forward transform's exponent.
  int B = 1;

 private:
  void Transform(std::vector<std::complex<double>>& values, int sign);

  std::vector<double> cosTable;
  std::vector<double> sinTable;
};

/// Keeps the spectrum of the last window that it was given.
class FFT : public PackedFFT {
 public:
  bool RealFFT(std::span<const float> data, bool hamming);
  static void ApplyHammingWindow(std::span<double> data);
  void SeparateComplexNumbers(std::span<const double> complexNumbers);
  /// The magnitude of each frequency.
  void FillSpectrum(std::vector<float>& data) const;
  /// The same; empty before any transform.
  const std::vector<float>& GetPowerSpectrum();

  std::vector<float> real;
  std::vector<float> imag;
  std::vector<float> spectrum;
};

}  // namespace qv::Tessaline
