#pragma once
// The emulated programming device on a local socket. Each connection to the
// socket is one opened device file; a message is one report, in the form
// hidraw gives: 9 bytes towards the device, 8 bytes back. One service thread
// accepts connections and runs the commands of every one of them. As the
// kernel presents the device, the device has one output stream, its replies
// in the order it answers, sent report by report at the configured pace;
// each report goes to every connection open when it is sent. While no
// connection is open nothing is sent: the device keeps its stream. The
// first connection opened while none was open drops what the device sends
// in its first kOpenDropMs, and its open is done only after them: the
// emulator then sends it kOpenedMessage, ahead of any report.
//
// As hidraw keeps for each open file, a connection holds at most
// kReadQueue reports that its reader has not read; while its reading stands
// still (the Reader and Stop faults), newer reports are dropped for it
// alone. What a reader has read is told by the socket's own count of the
// bytes sent and not yet taken by the peer, each report weighed as the
// kernel weighs a message of its size, so no socket buffer queues more.
// A reader that no fault holds and that is a queue behind on a busy machine
// makes the device wait for it instead: only a hold drops reports, so that
// what a host hears never depends on the machine's load.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "emulator/DeviceCommands.h"
#include "emulator/DeviceMemory.h"
#include "emulator/DevicePackets.h"
#include "emulator/Faults.h"

namespace emulator {

inline constexpr std::size_t kReplyBlock = 512;
// Reports a connection keeps that its reader has not read (HIDRAW_BUFFER_SIZE).
inline constexpr std::size_t kReadQueue = 64;
inline constexpr int kOpenDropMs = 50;
// The one-byte message that tells a connection its open is done.
inline constexpr std::uint8_t kOpenedMessage = 0x00;

struct Options {
  std::string socketPath;
  DeviceMemory memory;
  std::string memoryFile;    // when set, the memory is saved there after every change
  int reportIntervalMs = 0;  // pause between two input reports; 1 is the pace of the real device
  // The device answers every command in blocks of this many bytes, the reply
  // followed by erased memory; 0 sends each reply at its natural length.
  std::size_t replyBlock = kReplyBlock;
  // When set, the name replies carry this byte ahead of the name instead of
  // repeating the command and slot.
  std::optional<std::uint8_t> leadByte;
  // What a first open drops, in milliseconds of the device's stream.
  int openDropMs = kOpenDropMs;
  // The parameter query is answered at once, ahead of what the command
  // stream still holds, as by a chip that answers it apart from the
  // device's commands.
  bool paramsApart = false;
};

class Emulator {
 public:
  explicit Emulator(Options options);
  ~Emulator();
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  // Listens on the socket and starts the service thread; false with error().
  bool start();
  void stop();
  const std::string& error() const { return error_; }

  // Unplugging drops every connection and removes the socket until plug().
  void unplug();
  bool plug();
  bool plugged() const;

  void setFault(const Fault& fault);
  // Faults for the next replies they apply to, one each, in this order.
  void setFaults(const std::vector<Fault>& faults);
  // Sends these input reports to every connected host, as they are.
  void inject(const std::vector<Report>& reports);
  // Ends every hold of a connection's reading (the Reader and Stop faults)
  // now: each gets the reports it kept, and reads on.
  void releaseReading();
  // A Stop fault holds every connection's reading now, as when the whole
  // program is stopped; false once it is released and the reports kept
  // went out.
  bool programStopped() const;
  // Reports dropped for a connection whose queue was full, since the start
  // or the last clearLog(); a bounded wait, for tests, until so many were.
  std::size_t dropped() const;
  bool waitForDropped(std::size_t count, int timeoutMs) const;

  DeviceMemory memory() const;
  void setMemory(const DeviceMemory& memory);
  std::uint16_t timeoutValue() const;
  int speedMode() const;

  // What the host sent: every packet, and every complete message.
  std::vector<HostPacket> packets() const;
  std::vector<Bytes> messages() const;
  void clearLog();
  // Bounded waits, for tests: true once so many packets came, or once
  // exactly so many hosts are connected (an open not yet done counts).
  bool waitForPackets(std::size_t count, int timeoutMs) const;
  bool waitForConnections(int count, int timeoutMs) const;
  // For tests: the device's thread stands still for that long, as when a
  // busy machine gives it its turn late. It returns once the thread has run
  // again and sent what fell due meanwhile.
  void holdFor(std::chrono::milliseconds time);
  // For a host's clock in tests, which must not count the time the device
  // takes to answer when the machine is busy: the time from which the device
  // has work in hand for its hosts. That is now while a host waits to be
  // taken in, a host's report waits to be read, a report sent waits to be
  // taken by its host, or a report is
  // due; the end of a gap while the device holds the rest of a reply back on
  // purpose, of a connection's reading held, or of an open's first
  // milliseconds; never (time_point::max()) when it has nothing to do, holds
  // a reply until the host asks something more, holds a reading until
  // released, or keeps its stream while no host is connected.
  std::chrono::steady_clock::time_point busyFrom() const;

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  // A connection's reading standing still from a report of the stream on.
  struct ReadingHold {
    bool everyReader = false;  // the whole program stopped, else the asker's
    int ms = 0;                // how long; not above 0: no time
    int reports = 0;           // how many reports; not above 0: no count
    int asker = -1;            // the connection that asked the reply
  };
  struct Scheduled {
    Scheduled(Report r = {}) : report(std::move(r)) {}  // a report converts into its own schedule
    Report report;
    // A pause before this report, as the host sees it: it starts once the
    // host has taken every report before it. 0 once started.
    int delayMs = 0;
    bool unplugAfter = false;
    bool held = false;                       // waits until a host asks something more
    std::optional<ReadingHold> holdReading;  // begins before this report
  };
  // A message in a connection's socket that its reader has not read.
  struct InSocket {
    int weight = 0;  // as the socket counts it
    bool report = false;
  };
  struct Held {
    bool program = false;
    TimePoint until = TimePoint::max();
    int reportsLeft = 0;      // ends once the device has sent these; none when 0
    std::deque<Report> kept;  // at most kReadQueue
  };
  struct Client {
    int fd = -1;
    PacketAssembler assembler;
    // Reports sent before this time are dropped; the open is done once
    // the stream has passed it.
    TimePoint opening{};
    bool opened = false;
    std::deque<InSocket> inSocket;  // oldest first
    int inSocketWeight = 0;
    std::optional<Held> held;  // its reading stands still
  };
  using ClientPtr = std::shared_ptr<Client>;

  void run();
  int pollTimeoutMs() const;
  bool listen();
  void closeListener();
  void acceptClients();
  void receive(ClientPtr client);
  void handleReport(Client& client, const std::uint8_t* report, std::size_t size);
  void handleEvent(PacketAssembler::Event event, int asker);
  // A host asks something more: what the device held back goes first.
  void releaseHeld();
  // The reply to a message starting with `command`, or to the parameter
  // query, asked by the connection `asker`; `apart`: sent at once, ahead of
  // the stream.
  void queueReply(const std::vector<Report>& reports, std::optional<std::uint8_t> command, int asker,
                  bool apart = false);
  void enqueue(const std::vector<Scheduled>& items);
  // The fault that takes the reply to `command`, if any.
  Fault takeFault(std::optional<std::uint8_t> command);
  // Opens whose first milliseconds have passed by `time` are done.
  void finishOpens(std::chrono::steady_clock::time_point time);
  // Sends a report to every connection whose open is done by `time`.
  void broadcast(const Report& report, std::chrono::steady_clock::time_point time);
  bool anyUntaken() const;
  // A command's reply as the device sends it: filled up to its block.
  Bytes padded(Bytes reply) const;
  static bool applyFault(const Fault& fault, std::vector<Scheduled>& items, int asker);
  void sendDue();
  // Sends one message to a connection's socket; false when the link broke.
  bool sendTo(Client& client, const std::uint8_t* data, std::size_t size, bool report);
  // Reports in the connection's socket that its reader has not read.
  std::size_t unreadReports(Client& client) const;
  // A reader that no fault holds is a queue behind: the device waits.
  bool readerBehind() const;
  void holdReading(const ReadingHold& hold, TimePoint from);
  // Holds that end by `time` give their connections what they kept.
  void releaseReadingBy(TimePoint time);
  void unplugNow();
  void dropClient(int fd);
  void post(std::function<void()> task);
  void logPacket(const HostPacket& packet);

  Options options_;
  DeviceCommands commands_;
  std::string error_;
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  bool plugged_ = false;
  bool stopping_ = false;
  std::map<int, ClientPtr> clients_;
  std::deque<std::function<void()>> tasks_;
  // The device's output stream and when its front report is due.
  std::deque<Scheduled> stream_;
  std::chrono::steady_clock::time_point due_{};
  Fault fault_;
  std::deque<Fault> faults_;
  std::uint16_t timeoutValue_ = 0;
  int speedMode_ = -1;
  std::size_t dropped_ = 0;
  std::vector<HostPacket> packets_;
  std::vector<Bytes> messages_;
  std::thread thread_;
};

}  // namespace emulator
