/*
 * Asks a network time server for the time over a datagram socket, and converts between DateTime
 * and the packet's layout. QueryTimeServer splits the server text into host and port, resolves
 * them and hands an open socket to Exchange, which decodes the answer with ReadTimeReply;
 * WriteTimeReply goes the other way. Both directions count milliseconds since 1900, split into
 * whole seconds and a 32-bit binary fraction.
 */
#include "platform/net/TimeProtocol.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {
namespace {

/// No leap warning, version 3, a client.
constexpr std::uint8_t kClientHeader = 0x1B;
/// No leap warning, version 3, a server.
constexpr std::uint8_t kServerHeader = 0x1C;
/// Next below a reference clock of its own.
constexpr std::uint8_t kServerStratum = 2;
constexpr std::size_t kSecondsAt = 40;
constexpr std::size_t kFractionAt = 44;
constexpr const char* kUsualPort = "123";

// Uses the first four bytes only. The 64-bit result keeps a value with its top bit set positive,
// and leaves room to multiply it by 1000.
std::int64_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
  std::int64_t value = 0;
  for (const std::uint8_t byte : bytes.first<4>()) value = value << 8 | byte;
  return value;
}

void WriteBigEndian(std::span<std::uint8_t> bytes, std::uint32_t value) {
  for (int i = 3; i >= 0; --i, value >>= 8) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
}

std::int64_t MillisecondsSince1900(DateTime utc) {
  return (utc.Ticks() - DateTime(1900, 1, 1).Ticks()) / (DateTime::kTicksPerSecond / 1000);
}

struct Place {
  std::string host, port;
};

// "[::1]:1230" gives host ::1 and port 1230, and "[::1]" the same host with port 123. Text without
// a colon, or with an unclosed bracket, is taken whole as the host.
Place PlaceOf(const std::string& server) {
  const bool isBracketed = server.starts_with('[');
  const std::size_t hostEnd = isBracketed ? server.find(']') : server.find(':');
  if (hostEnd == std::string::npos) return {server, kUsualPort};
  const std::size_t colon = isBracketed ? hostEnd + 1 : hostEnd;
  // A bare IPv6 address has more than one colon and no port.
  if (!isBracketed && server.find(':', colon + 1) != std::string::npos) return {server, kUsualPort};
  const std::string host = isBracketed ? server.substr(1, hostEnd - 1) : server.substr(0, hostEnd);
  const bool hasPort = colon < server.size() && server[colon] == ':';
  return {host, hasPort ? server.substr(colon + 1) : kUsualPort};
}

std::optional<DateTime> Exchange(int descriptor, const addrinfo& address, int timeoutSeconds) {
  TimePacket packet{kClientHeader};
  const timeval timeout{.tv_sec = timeoutSeconds};
  // Connecting a datagram socket fixes its peer, so send and recv need no address and packets from
  // elsewhere are not delivered. The reply overwrites the request, and a shorter one counts as
  // none. The timeout bounds the receiving alone; 0 would wait without end.
  const bool isAnswered = setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
                          connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 &&
                          send(descriptor, packet.data(), packet.size(), 0) == std::ssize(packet) &&
                          recv(descriptor, packet.data(), packet.size(), 0) == std::ssize(packet);
  return isAnswered ? std::optional(ReadTimeReply(packet)) : std::nullopt;
}

}  // namespace

DateTime ReadTimeReply(std::span<const std::uint8_t, kTimePacketBytes> reply) {
  // A fraction of 0x80000000 is half of 2^32, so it adds 500 ms.
  const std::int64_t milliseconds =
      ReadBigEndian(reply.subspan(kSecondsAt)) * 1000 + (ReadBigEndian(reply.subspan(kFractionAt)) * 1000 >> 32);
  return DateTime::FromTicks(DateTime(1900, 1, 1).Ticks() + milliseconds * (DateTime::kTicksPerSecond / 1000));
}

TimePacket WriteTimeReply(DateTime utc) {
  const std::int64_t milliseconds = MillisecondsSince1900(utc);
  TimePacket reply{kServerHeader, kServerStratum};
  WriteBigEndian(std::span(reply).subspan(kSecondsAt, 4), static_cast<std::uint32_t>(milliseconds / 1000));
  // Rounded up, so that reading it back gives the same millisecond.
  const std::uint64_t fraction = ((static_cast<std::uint64_t>(milliseconds % 1000) << 32) + 999) / 1000;
  // For 1 ms the fraction is 4294968, which reads back as 1; rounded down to 4294967 it would read
  // back as 0.
  WriteBigEndian(std::span(reply).subspan(kFractionAt, 4), static_cast<std::uint32_t>(fraction));
  return reply;
}

std::optional<DateTime> QueryTimeServer(const std::string& server, int timeoutSeconds) {
  const Place place = PlaceOf(server);
  const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
  addrinfo* address = nullptr;
  if (getaddrinfo(place.host.c_str(), place.port.c_str(), &wanted, &address) != 0) return std::nullopt;
  std::optional<DateTime> time;
  if (const int descriptor = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0); descriptor >= 0) {
    time = Exchange(descriptor, *address, timeoutSeconds);
    close(descriptor);
  }
  // Freed only now, because Exchange connects to an address inside this list.
  freeaddrinfo(address);
  return time;
}

}  // namespace qv
