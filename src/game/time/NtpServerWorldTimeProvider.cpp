/*
 * Asks an NTP server for the time over UDP and turns its reply into local time. GetWorldTime
 * starts a routine that sends the request, polls it each frame and then hands the reply to
 * ReadTransmitTime, which throws on a bad one. The routine turns failed exchanges and those
 * exceptions into a log line and the error callback, so a finished request has called one of its
 * two callbacks.
 */
#include "game/time/NtpServerWorldTimeProvider.h"

#include <spdlog/spdlog.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/routines/NextFrame.h"
#include "game/core/IRoutineHost.h"
#include "platform/net/UdpClient.h"

namespace game {

namespace {

constexpr std::uint8_t ClientRequestHeader = 0x1B;  // leap indicator 0, version 3, client mode
constexpr int ServerMode = 4;
constexpr int UnsynchronisedLeapIndicator = 3;
constexpr int LargestValidStratum = 15;
constexpr std::int64_t SecondsPerNtpEra = std::int64_t(1) << 32;

// Puts the first byte highest, as network order has it. Each byte is widened before the shift,
// since a byte of 0x80 or more shifted by 24 as an int would reach the sign bit. The caller makes
// sure that four bytes follow the offset.
std::uint32_t ReadBigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return std::uint32_t(bytes[offset]) << 24 | std::uint32_t(bytes[offset + 1]) << 16 |
           std::uint32_t(bytes[offset + 2]) << 8 | std::uint32_t(bytes[offset + 3]);
}

// The code sits in bytes 12 to 15, the reference identifier field. Bytes outside printable ASCII
// become '?', so that a reply can't put control characters into the log.
std::string KissCode(const std::vector<std::uint8_t>& bytes) {
    std::string code;
    for (std::size_t i = 12; i < 16; ++i) {
        const char character = static_cast<char>(bytes[i]);
        code += character >= 0x20 && character < 0x7F ? character : '?';
    }
    return code;
}

}  // namespace

NtpServerWorldTimeProvider::NtpServerWorldTimeProvider(IRoutineHost& routineHost,
                                                       platform::UdpClient& udpClient,
                                                       std::string ntpServer, std::uint16_t port,
                                                       std::chrono::milliseconds timeout)
    : routineHost(routineHost),
      udpClient(udpClient),
      ntpServer(std::move(ntpServer)),
      port(port),
      timeout(timeout) {}

void NtpServerWorldTimeProvider::GetWorldTime(SuccessCallback succesCallback,
                                              ErrorCallback errorCallback) {
    // The routine gets its own copy of the host name and takes over the callbacks, so it holds
    // nothing of this provider.
    routineHost.StartRoutine(RequestWorldTime(udpClient, ntpServer, port, timeout,
                                              std::move(succesCallback), std::move(errorCallback)));
}

// Static, with the host name and callbacks taken by value, because the routine lives on across
// frames after its caller has returned. Only the UDP client is held by reference.
engine::Routine NtpServerWorldTimeProvider::RequestWorldTime(platform::UdpClient& udpClient,
                                                             std::string ntpServer,
                                                             std::uint16_t port,
                                                             std::chrono::milliseconds timeout,
                                                             SuccessCallback succesCallback,
                                                             ErrorCallback errorCallback) {
    std::array<std::uint8_t, PacketSize> request{};
    request[0] = ClientRequestHeader;
    // The request (and its socket) is released when the routine ends, whichever way it ends.
    const std::unique_ptr<platform::UdpRequest> exchange =
        udpClient.Send(ntpServer, port, request, timeout);
    while (!exchange->Poll()) co_await engine::NextFrame{};
    if (!exchange->Succeeded()) {
        spdlog::error("{}", exchange->Error());
        errorCallback();
        co_return;
    }
    DateTime worldTime;
    try {
        worldTime = ReadTransmitTime(exchange->Reply()).ToLocalTime();
    } catch (const std::runtime_error& error) {
        spdlog::error("NTP server {}: {}", ntpServer, error.what());
        errorCallback();
        co_return;
    }
    // Called outside the try block, so an exception from the callback isn't reported as a bad
    // reply.
    succesCallback(worldTime);
}

DateTime NtpServerWorldTimeProvider::ReadTransmitTime(const platform::UdpReply& reply) {
    const std::vector<std::uint8_t>& bytes = reply.bytes;
    // The length comes first: the checks below index the bytes directly, up to byte 47.
    if (bytes.size() < PacketSize) {
        throw std::runtime_error("a reply of " + std::to_string(bytes.size()) +
                                 " bytes, expected at least " + std::to_string(PacketSize));
    }
    if (!reply.fromPeer) {
        throw std::runtime_error("a reply from " + reply.sender + ", not from " + reply.peer);
    }
    // The first byte holds the leap indicator in its top two bits, the version in the next three
    // and the mode in the lowest three: 0x24 reads as leap 0, version 4, mode 4.
    const int leapIndicator = bytes[0] >> 6;
    const int mode = bytes[0] & 0x7;
    const int stratum = bytes[1];
    if (mode != ServerMode)
        throw std::runtime_error("a reply in mode " + std::to_string(mode) +
                                 ", not a server reply");
    // Tested before the synchronisation check, so that the error names the server's code even when
    // the leap indicator is 3 too.
    if (stratum == 0) throw std::runtime_error("a kiss-of-death reply (" + KissCode(bytes) + ")");
    if (leapIndicator == UnsynchronisedLeapIndicator || stratum > LargestValidStratum) {
        throw std::runtime_error("the server is not synchronised");
    }
    const std::uint32_t seconds = ReadBigEndian32(bytes, 40);
    const std::uint32_t fraction = ReadBigEndian32(bytes, 44);
    if (seconds == 0 && fraction == 0) throw std::runtime_error("a reply without a transmit time");

    // RFC 4330: with the top bit set the seconds count from 1900 (up to 2036); without it they
    // count from the next era, which starts 2^32 seconds after 1900 (2036-02-07 06:28:16).
    const std::int64_t eraSeconds = (seconds & 0x80000000u) != 0 ? 0 : SecondsPerNtpEra;
    // The fraction counts units of 2^-32 seconds: 0x80000000 * 1000 >> 32 gives 500 ms. The sum
    // and the product need 64 bits.
    const std::int64_t milliseconds =
        (eraSeconds + seconds) * 1000 + (std::int64_t(fraction) * 1000 >> 32);
    return DateTime(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc) +
           TimeSpan::FromMilliseconds(milliseconds);
}

}  // namespace game
