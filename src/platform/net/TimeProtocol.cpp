#include "platform/net/TimeProtocol.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#include <array>

namespace qv {
namespace {

/// No leap warning, version 3, a client.
constexpr std::uint8_t kClientHeader = 0x1B;
constexpr std::size_t kSecondsAt = 40;
constexpr std::size_t kFractionAt = 44;

std::int64_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
  std::int64_t value = 0;
  for (const std::uint8_t byte : bytes.first<4>()) value = value << 8 | byte;
  return value;
}

std::optional<DateTime> Exchange(int descriptor, const addrinfo& address, int timeoutSeconds) {
  std::array<std::uint8_t, kTimePacketBytes> packet{kClientHeader};
  const timeval timeout{.tv_sec = timeoutSeconds};
  const bool isAnswered = setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
                          connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 &&
                          send(descriptor, packet.data(), packet.size(), 0) == std::ssize(packet) &&
                          recv(descriptor, packet.data(), packet.size(), 0) == std::ssize(packet);
  return isAnswered ? std::optional(ReadTimeReply(packet)) : std::nullopt;
}

}  // namespace

DateTime ReadTimeReply(std::span<const std::uint8_t, kTimePacketBytes> reply) {
  const std::int64_t milliseconds =
      ReadBigEndian(reply.subspan(kSecondsAt)) * 1000 + (ReadBigEndian(reply.subspan(kFractionAt)) * 1000 >> 32);
  return DateTime::FromTicks(DateTime(1900, 1, 1).Ticks() + milliseconds * (DateTime::kTicksPerSecond / 1000));
}

std::optional<DateTime> QueryTimeServer(const std::string& server, int timeoutSeconds, const std::string& port) {
  const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
  addrinfo* address = nullptr;
  if (getaddrinfo(server.c_str(), port.c_str(), &wanted, &address) != 0) return std::nullopt;
  std::optional<DateTime> time;
  if (const int descriptor = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0); descriptor >= 0) {
    time = Exchange(descriptor, *address, timeoutSeconds);
    close(descriptor);
  }
  freeaddrinfo(address);
  return time;
}

}  // namespace qv
