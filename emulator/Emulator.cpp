/*
 * Plays the device for hosts that connect over a Unix socket, on one worker thread. Each turn of
 * run polls, runs posted tasks, feeds received reports through the client's assembler to the
 * command set, and sends what is due. Replies are changed by faults as they are queued and mostly
 * join one timed stream for the connected clients. lock_ guards the shared state, and run gives it
 * up only while it polls; post hands work to the thread and waits for it.
 */
#include "emulator/Emulator.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace emulator {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kLogLimit = 1 << 16;
constexpr std::size_t kMaxMessage = 64;

// Reports that no sound host may take for data: a code below 0x80, a count
// larger than the packet holds, and a report cut short after one data byte.
const std::vector<Report> kJunkReports = {
    {0x10, 6, 1, 2, 3, 4, 5, 6},
    {kReplyCode, 0xFF, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6},
    {kReplyCode, 6, 0xE7},
};
const Report kStatusWithData = {0xA0, 2, 0x5A, 0x5B, 0, 0, 0, 0};

// Bytes of the host's reports that wait to be read, and of the reports sent
// that the host has not taken yet.
int unread(int fd) {
  int n = 0;
  return ioctl(fd, SIOCINQ, &n) == 0 ? n : 0;
}

int untaken(int fd) {
  int n = 0;
  return ioctl(fd, SIOCOUTQ, &n) == 0 ? n : 0;
}

// What a socket of this kind counts for a message of each size until its
// peer has read it, learnt once from a pair of them: the count of a socket
// then tells exactly which of the messages sent are still unread.
int weightOf(std::size_t size) {
  static std::array<int, kMaxMessage + 1> weights{};
  static std::once_flag learnt;
  std::call_once(learnt, [] {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return;
    const std::uint8_t zeros[kMaxMessage] = {};
    for (std::size_t n = 0; n <= kMaxMessage; ++n) {
      std::uint8_t taken[kMaxMessage];
      // Each message is read back before the next is sent, so the count seen here is that of one
      // message alone.
      if (send(pair[0], zeros, n, MSG_DONTWAIT) != static_cast<ssize_t>(n)) break;
      weights[n] = untaken(pair[0]);
      [[maybe_unused]] const ssize_t r = recv(pair[1], taken, sizeof taken, MSG_DONTWAIT);
    }
    ::close(pair[0]);
    ::close(pair[1]);
  });
  return weights[std::min(size, kMaxMessage)];
}

void removeSocketFile(const std::string& path) {
  // Only a socket is removed; an ordinary file at this path stays, and bind then fails.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(path.c_str());
}

}  // namespace

Emulator::Emulator(Options options)
    : options_(std::move(options)), commands_(options_.memory, options_.leadByte) {}

Emulator::~Emulator() {
  stop();
}

bool Emulator::start() {
  std::lock_guard guard(lock_);
  wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd_ < 0 || !listen()) return false;
  plugged_ = true;
  thread_ = std::thread([this] { run(); });
  return true;
}

void Emulator::stop() {
  {
    std::lock_guard guard(lock_);
    if (!thread_.joinable()) return;
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
  }
  // Joined without lock_, which run needs to leave poll and see stopping_.
  thread_.join();
  std::lock_guard guard(lock_);
  for (auto& [fd, client] : clients_) ::close(fd);
  clients_.clear();
  closeListener();
  ::close(wakeFd_);
  wakeFd_ = -1;
}

bool Emulator::listen() {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The path needs room for its closing zero: in the 108 bytes of sun_path on Linux, 107
  // characters fit and 108 are refused.
  if (options_.socketPath.empty() || options_.socketPath.size() >= sizeof addr.sun_path) {
    error_ = "socket path empty or too long: " + options_.socketPath;
    return false;
  }
  std::memcpy(addr.sun_path, options_.socketPath.c_str(), options_.socketPath.size() + 1);
  removeSocketFile(options_.socketPath);
  // SOCK_SEQPACKET keeps message borders, so one recv yields one report; the non-blocking flag
  // lets acceptClients loop until no host waits.
  listenFd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, SOMAXCONN) != 0) {
    error_ = std::string("cannot listen on ") + options_.socketPath + ": " + std::strerror(errno);
    closeListener();
    return false;
  }
  return true;
}

void Emulator::closeListener() {
  if (listenFd_ < 0) return;
  ::close(listenFd_);
  listenFd_ = -1;
  removeSocketFile(options_.socketPath);
}

// lock_ is held from one poll to the next, so tasks, reports and sending see a state no other
// thread changes in between.
void Emulator::run() {
  std::unique_lock guard(lock_);
  while (!stopping_) {
    std::vector<pollfd> fds = {{wakeFd_, POLLIN, 0}};
    if (listenFd_ >= 0) fds.push_back({listenFd_, POLLIN, 0});
    for (const auto& [fd, client] : clients_) fds.push_back({fd, POLLIN, 0});
    const int timeout = pollTimeoutMs();
    guard.unlock();
    poll(fds.data(), fds.size(), timeout);
    guard.lock();
    std::uint64_t drained = 0;
    // Resets the event counter, or the next poll would return at once; with nothing written the
    // read fails and changes nothing.
    [[maybe_unused]] auto n = ::read(wakeFd_, &drained, sizeof drained);
    // Tasks come before the sockets, so an unplug may already have closed descriptors listed in
    // fds; each client is therefore looked up again below.
    while (!tasks_.empty()) {
      tasks_.front()();
      tasks_.pop_front();
    }
    for (const pollfd& p : fds) {
      if (p.revents == 0 || p.fd == wakeFd_) continue;
      if (p.fd == listenFd_)
        acceptClients();
      else if (auto it = clients_.find(p.fd); it != clients_.end())
        receive(ClientPtr(it->second));
    }
    sendDue();
    changed_.notify_all();
  }
}

int Emulator::pollTimeoutMs() const {
  int timeout = -1;
  const auto now = Clock::now();
  const auto wake = [&](Clock::time_point at) {
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(at - now).count();
    // The cast rounds down, so one is added: 2.4 ms ahead gives 3, not a wake-up too early. Times
    // past give 0 or 1, and a far one is looked at again each second.
    const int ms = static_cast<int>(std::clamp<long long>(wait + 1, 0, 1000));
    timeout = timeout < 0 ? ms : std::min(timeout, ms);
  };
  for (const auto& [fd, c] : clients_) {
    if (!c->opened) wake(c->opening);
    if (c->held && c->held->until != Clock::time_point::max()) wake(c->held->until);
  }
  if (clients_.empty() || stream_.empty() || stream_.front().held) return timeout;
  // A gap waits for the hosts to take what came before it, and the device
  // for a reader a queue behind: looked at again a millisecond later.
  wake(stream_.front().delayMs > 0 || readerBehind() ? now : due_);
  return timeout;
}

// The first open while none was open drops what the device sends in its
// first milliseconds; the device, which kept its stream, sends again from now.
void Emulator::acceptClients() {
  for (;;) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    auto client = std::make_shared<Client>();
    client->fd = fd;
    const auto now = Clock::now();
    client->opening = now;
    if (clients_.empty()) {
      client->opening += std::chrono::milliseconds(options_.openDropMs);
      // While no host was connected due_ may have fallen far behind, and the kept stream would go
      // out in one burst.
      due_ = std::max(due_, now);
    }
    clients_[fd] = std::move(client);
  }
  finishOpens(Clock::now());
}

void Emulator::finishOpens(Clock::time_point time) {
  // Collected and dropped after the loop, since dropClient erases from the map being walked.
  std::vector<int> broken;
  for (auto& [fd, c] : clients_) {
    if (c->opened || c->opening > time) continue;
    c->opened = true;
    // Sent with report false, so that it takes no place in the queue readerBehind measures.
    if (!sendTo(*c, &kOpenedMessage, 1, false)) broken.push_back(fd);
  }
  for (int fd : broken) dropClient(fd);
}

// A connection whose reading stands still keeps what its queue holds and
// loses the rest; an open's first milliseconds lose everything.
void Emulator::broadcast(const Report& report, Clock::time_point time) {
  std::vector<int> broken;
  for (auto& [fd, c] : clients_) {
    // Judged by the time passed in, not the clock: a first client connected at T with openDropMs 5
    // misses a report due at T+4 even when the thread sends it at T+20.
    if (c->opening > time) continue;
    if (!c->held) {
      if (!sendTo(*c, report.data(), report.size(), true)) broken.push_back(fd);
      continue;
    }
    if (c->held->kept.size() < kReadQueue)
      c->held->kept.push_back(report);
    else
      ++dropped_;
    // Reports count whether kept or lost, the one that began the hold included: with 3, the second
    // after it ends the hold. A reportsLeft of 0 sets no such end.
    if (c->held->reportsLeft > 0 && --c->held->reportsLeft == 0) c->held->until = time;
  }
  for (int fd : broken) dropClient(fd);
}

// The device never lets an unheld reader fall a queue behind, so a socket
// holds far less than its buffer takes; a message it still refuses is lost.
bool Emulator::sendTo(Client& client, const std::uint8_t* data, std::size_t size, bool report) {
  if (send(client.fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
    if (errno != EAGAIN) return false;
    ++dropped_;
    return true;
  }
  client.inSocket.push_back({weightOf(size), report});
  client.inSocketWeight += client.inSocket.back().weight;
  return true;
}

// The reader takes the messages in order: those the socket no longer counts
// are read.
std::size_t Emulator::unreadReports(Client& client) const {
  const int left = untaken(client.fd);
  // The oldest go first until the weights match: with three messages of equal weight sent and one
  // still counted, two are removed.
  while (!client.inSocket.empty() && client.inSocketWeight > left) {
    client.inSocketWeight -= client.inSocket.front().weight;
    client.inSocket.pop_front();
  }
  return static_cast<std::size_t>(std::count_if(client.inSocket.begin(), client.inSocket.end(),
                                                [](const InSocket& m) { return m.report; }));
}

bool Emulator::readerBehind() const {
  return std::any_of(clients_.begin(), clients_.end(), [this](const auto& entry) {
    Client& c = *entry.second;
    return c.opened && !c.held && unreadReports(c) >= kReadQueue;
  });
}

// What a held reader keeps is not waited for: it has stopped taking.
bool Emulator::anyUntaken() const {
  for (const auto& [fd, c] : clients_)
    if (untaken(fd) > 0) return true;
  return false;
}

void Emulator::holdReading(const ReadingHold& hold, Clock::time_point from) {
  for (auto& [fd, c] : clients_) {
    if (!hold.everyReader && fd != hold.asker) continue;
    if (!c->held) c->held.emplace();
    c->held->program = hold.everyReader;
    // Without a time, the hold lasts until its report count or releaseReading ends it.
    c->held->until = hold.ms > 0 ? from + std::chrono::milliseconds(hold.ms) : Clock::time_point::max();
    c->held->reportsLeft = std::max(hold.reports, 0);
  }
}

void Emulator::releaseReadingBy(Clock::time_point time) {
  std::vector<int> broken;
  for (auto& [fd, c] : clients_) {
    // The time_point::max that releaseReading passes frees even holds without an end, as max is
    // not later than max.
    if (!c->held || c->held->until > time) continue;
    // Moved out before reset destroys the hold; sent now, these reports reach the host ahead of
    // any later broadcast.
    const std::deque<Report> kept = std::move(c->held->kept);
    c->held.reset();
    for (const Report& r : kept) {
      if (!sendTo(*c, r.data(), r.size(), true)) {
        broken.push_back(fd);
        break;
      }
    }
  }
  for (int fd : broken) dropClient(fd);
}

void Emulator::dropClient(int fd) {
  ::close(fd);
  clients_.erase(fd);
}

// Holds its own share of the client, which dropClient or an unplug may erase from clients_ while
// this loop still uses it.
void Emulator::receive(ClientPtr client) {
  for (;;) {
    std::uint8_t report[kMaxMessage];
    const ssize_t n = recv(client->fd, report, sizeof report, MSG_DONTWAIT);
    if (n > 0) {
      handleReport(*client, report, static_cast<std::size_t>(n));
      // A report can unplug the device, which drops every host.
      if (const auto it = clients_.find(client->fd); it == clients_.end() || it->second != client) return;
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    dropClient(client->fd);  // the host closed the device, or the link broke
    return;
  }
}

Bytes Emulator::padded(Bytes reply) const {
  // Only shorter replies grow: the 52 bytes of a '*' reply get 12 of 0xFF when replyBlock is 64.
  if (reply.size() < options_.replyBlock) reply.resize(options_.replyBlock, kErased);
  return reply;
}

void Emulator::logPacket(const HostPacket& packet) {
  // Full at 65536 entries, the log loses its older half at once, so the size waitForPackets looks
  // at falls too.
  if (packets_.size() >= kLogLimit) packets_.erase(packets_.begin(), packets_.begin() + kLogLimit / 2);
  packets_.push_back(packet);
}

void Emulator::handleReport(Client& client, const std::uint8_t* report, std::size_t size) {
  HostPacket packet;
  if (!PacketAssembler::parse(report, size, packet)) return;
  logPacket(packet);
  handleEvent(client.assembler.add(packet), client.fd);
}

void Emulator::handleEvent(PacketAssembler::Event event, int asker) {
  using Kind = PacketAssembler::Kind;
  // Comes before the new reply is queued, so a Hold fault on that reply lasts until the next query
  // or message.
  if (event.kind == Kind::ParamQuery || event.kind == Kind::Message) releaseHeld();
  switch (event.kind) {
    case Kind::ParamQuery: {
      const Firmware f = options_.memory.firmware();
      const std::uint8_t reply[5] = {static_cast<std::uint8_t>(f.major), static_cast<std::uint8_t>(f.minor),
                                     static_cast<std::uint8_t>(options_.memory.secondParam >> 8),
                                     static_cast<std::uint8_t>(options_.memory.secondParam & 0xFF),
                                     options_.memory.lastParam};
      queueReply({dataReport(reply, 5)}, std::nullopt, asker, options_.paramsApart);
      break;
    }
    case Kind::SpeedMode:
      speedMode_ = event.value;
      enqueue({Scheduled{statusReport(kSpeedModeAnswer)}});
      break;
    case Kind::Timeout:
      timeoutValue_ = event.value;
      break;
    case Kind::Message: {
      if (messages_.size() >= kLogLimit)
        messages_.erase(messages_.begin(), messages_.begin() + kLogLimit / 2);
      messages_.push_back(event.message);
      DeviceCommands::Outcome outcome = commands_.handle(event.message);
      if (outcome.changed && !options_.memoryFile.empty()) options_.memory.save(options_.memoryFile);
      // Only a message with a first byte brings a reply, so reading it here is valid.
      if (!outcome.reply.empty()) queueReply(replyReports(padded(outcome.reply)), event.message[0], asker);
      break;
    }
    case Kind::None:
      break;
  }
}

void Emulator::releaseHeld() {
  // The wait behind a held report is not made up for: the stream goes on from now instead of
  // sending overdue reports at once.
  if (!stream_.empty() && stream_.front().held) due_ = std::max(due_, Clock::now());
  for (Scheduled& item : stream_) item.held = false;
}

// Changes a reply's reports as the fault asks. The result says whether the
// device is unplugged at once, before any report.
bool Emulator::applyFault(const Fault& f, std::vector<Scheduled>& items, int asker) {
  // The place is kept within 0 to the item count; at the end, insertions append and Gap, Hold,
  // Reader and Stop do nothing.
  const auto at = static_cast<std::size_t>(std::clamp<int>(f.atReport, 0, static_cast<int>(items.size())));
  const auto position = items.begin() + static_cast<long>(at);
  switch (f.kind) {
    case FaultKind::Silence:
      items.clear();
      break;
    case FaultKind::Gap:
      if (at < items.size()) items[at].delayMs += f.gapMs;
      break;
    case FaultKind::Short:
      // The 52 bytes of a '*' reply make 9 reports; atReport 3 leaves the first 3, which carry 18
      // bytes.
      items.resize(at);
      break;
    case FaultKind::Junk:
      items.insert(position, kJunkReports.begin(), kJunkReports.end());
      break;
    case FaultKind::Status:
      items.insert(position, Scheduled{kStatusWithData});
      break;
    case FaultKind::Unplug:
      items.resize(at);
      // With no report left to carry unplugAfter, the caller must unplug itself.
      if (items.empty()) return true;
      items.back().unplugAfter = true;
      break;
    case FaultKind::Hold:
      if (at < items.size()) items[at].held = true;
      break;
    case FaultKind::Reader:
    case FaultKind::Stop:
      if (at < items.size())
        items[at].holdReading = ReadingHold{f.kind == FaultKind::Stop, f.gapMs, f.reports, asker};
      break;
    case FaultKind::None:
      break;
  }
  return false;
}

// Queued faults come first: the earliest that applies is used up, the others stay for later
// commands. Otherwise fault_ is tried, and cleared once used unless persistent.
Fault Emulator::takeFault(std::optional<std::uint8_t> command) {
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!it->appliesTo(command)) continue;
    const Fault f = *it;
    faults_.erase(it);
    return f;
  }
  const bool applies = fault_.appliesTo(command);
  const Fault fault = applies ? fault_ : Fault{};
  if (applies && !fault.persistent) fault_ = {};
  return fault;
}

void Emulator::queueReply(const std::vector<Report>& reports, std::optional<std::uint8_t> command, int asker,
                          bool apart) {
  std::vector<Scheduled> items(reports.begin(), reports.end());
  if (applyFault(takeFault(command), items, asker)) return unplugNow();
  if (!apart) return enqueue(items);
  // Sent apart, the reports skip the stream: they go at once, unpaced and ahead of what is queued.
  const auto now = Clock::now();
  finishOpens(now);
  for (const Scheduled& item : items) {
    if (item.holdReading) holdReading(*item.holdReading, now);
    broadcast(item.report, now);
  }
}

void Emulator::enqueue(const std::vector<Scheduled>& items) {
  if (items.empty()) return;
  // An idle device starts now, but not sooner than one interval after its last report: with 8 ms,
  // a reply 3 ms later waits 5 more.
  if (stream_.empty()) due_ = std::max(due_, Clock::now());
  stream_.insert(stream_.end(), items.begin(), items.end());
}

// One stream, sent while a connection is open: a turn that a busy machine
// gave this thread late sends every report due by now at once, the device
// keeping its pace from the reply's start, whatever the PC does.
void Emulator::sendDue() {
  while (!stream_.empty() && !clients_.empty()) {
    Scheduled& item = stream_.front();
    if (item.held) break;
    if (item.delayMs > 0) {
      // A gap begins when the hosts have everything before it, however late
      // their readers take the reports on a busy machine.
      if (anyUntaken()) break;
      // Counted from now when due_ is already past, so the gap has its full length; delayMs is
      // then zeroed so that it is applied once.
      due_ = std::max(due_, Clock::now()) + std::chrono::milliseconds(item.delayMs);
      item.delayMs = 0;
    }
    if (Clock::now() < due_) break;
    // Holds end by the report's due time, so a reader freed before it gets its kept reports first.
    releaseReadingBy(due_);
    if (item.holdReading) {
      holdReading(*item.holdReading, due_);
      // The item may stay at the front when a reader is behind; cleared, the hold is not started
      // again next turn.
      item.holdReading.reset();
    }
    if (readerBehind()) break;
    finishOpens(due_);
    broadcast(item.report, due_);
    const bool unplugAfter = item.unplugAfter;
    stream_.pop_front();
    if (unplugAfter) return unplugNow();
    // Added to due_, not to the clock: with 4 ms and a turn 10 ms late, the reports for T, T+4 and
    // T+8 go out together and the next waits for T+12.
    due_ += std::chrono::milliseconds(options_.reportIntervalMs);
  }
  releaseReadingBy(Clock::now());
  finishOpens(Clock::now());
}

void Emulator::unplugNow() {
  for (auto& [fd, client] : clients_) ::close(fd);
  clients_.clear();
  stream_.clear();
  // Back to the clock's start, so the next enqueue begins at its own time and owes the old pace
  // nothing.
  due_ = {};
  closeListener();
  plugged_ = false;
}

// Must not be called from the worker thread, which holds lock_ and would wait for itself. Tasks
// run with lock_ held, so they may use only methods that do not take it.
void Emulator::post(std::function<void()> task) {
  std::unique_lock guard(lock_);
  // With no loop to run it, the task runs here in the caller, under the same lock.
  if (!thread_.joinable() || stopping_) {
    task();
    return;
  }
  bool done = false;
  tasks_.push_back([&] {
    task();
    done = true;
  });
  const std::uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
  changed_.wait(guard, [&] { return done; });
}

void Emulator::holdFor(std::chrono::milliseconds time) {
  // Sleeps with lock_ held, so the device stands still and calls that need the lock wait too.
  post([time] { std::this_thread::sleep_for(time); });
}

void Emulator::unplug() {
  post([this] { unplugNow(); });
}

bool Emulator::plug() {
  bool ok = true;
  post([&] {
    if (!plugged_) ok = plugged_ = listen();
  });
  return ok;
}

bool Emulator::plugged() const {
  std::lock_guard guard(lock_);
  return plugged_;
}

void Emulator::setFault(const Fault& fault) {
  std::lock_guard guard(lock_);
  fault_ = fault;
  // setFault and setFaults replace each other's faults; a queued one left here would be taken
  // first.
  faults_.clear();
}

void Emulator::setFaults(const std::vector<Fault>& faults) {
  std::lock_guard guard(lock_);
  fault_ = {};
  faults_.assign(faults.begin(), faults.end());
}

void Emulator::inject(const std::vector<Report>& reports) {
  post([&] { enqueue(std::vector<Scheduled>(reports.begin(), reports.end())); });
}

void Emulator::releaseReading() {
  post([this] { releaseReadingBy(Clock::time_point::max()); });
}

bool Emulator::programStopped() const {
  std::lock_guard guard(lock_);
  return std::any_of(clients_.begin(), clients_.end(),
                     [](const auto& entry) { return entry.second->held && entry.second->held->program; });
}

std::size_t Emulator::dropped() const {
  std::lock_guard guard(lock_);
  return dropped_;
}

bool Emulator::waitForDropped(std::size_t count, int timeoutMs) const {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return dropped_ >= count; });
}

DeviceMemory Emulator::memory() const {
  std::lock_guard guard(lock_);
  return options_.memory;
}

void Emulator::setMemory(const DeviceMemory& memory) {
  std::lock_guard guard(lock_);
  // Assigned in place, because commands_ refers to this very object.
  options_.memory = memory;
}

std::uint16_t Emulator::timeoutValue() const {
  std::lock_guard guard(lock_);
  return timeoutValue_;
}

int Emulator::speedMode() const {
  std::lock_guard guard(lock_);
  return speedMode_;
}

std::vector<HostPacket> Emulator::packets() const {
  std::lock_guard guard(lock_);
  return packets_;
}

std::vector<Bytes> Emulator::messages() const {
  std::lock_guard guard(lock_);
  return messages_;
}

void Emulator::clearLog() {
  std::lock_guard guard(lock_);
  packets_.clear();
  messages_.clear();
  // The count starts anew with the logs, so waitForDropped counts from here.
  dropped_ = 0;
}

bool Emulator::waitForPackets(std::size_t count, int timeoutMs) const {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                           [&] { return packets_.size() >= count; });
}

// The time of the device's next work: now when a host or report waits, later for an opening, a
// hold's end or a due report, and time_point::max when none of these is ahead.
Clock::time_point Emulator::busyFrom() const {
  std::lock_guard guard(lock_);
  const auto now = Clock::now();
  pollfd waiting{listenFd_, POLLIN, 0};
  if (listenFd_ >= 0 && poll(&waiting, 1, 0) > 0) return now;  // a host to take in
  auto from = Clock::time_point::max();
  for (const auto& [fd, c] : clients_) {
    if (unread(fd) > 0 || untaken(fd) > 0) return now;
    if (!c->opened) from = std::min(from, c->opening);
    if (c->held) from = std::min(from, c->held->until);
  }
  if (!clients_.empty() && !stream_.empty() && !stream_.front().held)
    from = std::min(from, stream_.front().delayMs > 0 ? now : due_);
  return from;
}

bool Emulator::waitForConnections(int count, int timeoutMs) const {
  std::unique_lock guard(lock_);
  // An exact match, so a count of 0 waits until every host is gone.
  return changed_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                           [&] { return static_cast<int>(clients_.size()) == count; });
}

}  // namespace emulator
