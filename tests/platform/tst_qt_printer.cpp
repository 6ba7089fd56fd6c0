// The real printer against print servers made for the test: none at all, one that takes
// connections and never answers, and, when the print run (tests/e2e/print.sh) hands one over,
// a real CUPS queue in each of its states.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "platform/qt_printer.h"
#include "support/test_main.h"

namespace {

using Status = platform::PrintResult::Status;

constexpr qint64 kBoundMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(platform::QtPrinter::kAnswerBound)
        .count();
// Longer than this between two ticks of a 20 ms timer and the window would look stuck.
constexpr qint64 kWorstGapMs = 200;

// A print and what the window's event loop did meanwhile: the longest gap between the ticks
// of a timer that wants to fire every 20 ms.
struct WatchedPrint {
    platform::PrintResult result;
    qint64 elapsedMs = 0;
    qint64 worstGapMs = 0;
};

WatchedPrint printWatched(platform::QtPrinter& printer) {
    QImage window(400, 300, QImage::Format_RGB32);
    window.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 worstGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worstGap = std::max(worstGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticker.start(20);
    WatchedPrint watched{printer.print(window)};
    watched.elapsedMs = clock.elapsed();
    watched.worstGapMs = std::max(worstGap, watched.elapsedMs - lastTick);
    qInfo("%s in %lld ms, event loop blocked for at most %lld ms",
          qPrintable(watched.result.message.isEmpty() ? "printed" : watched.result.message),
          watched.elapsedMs, watched.worstGapMs);
    return watched;
}

// Takes connections on a local socket and never reads or answers, as a stopped cupsd does.
class SilentServer {
public:
    explicit SilentServer(const QString& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy_n(name.constData(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1),
                    address.sun_path);
        listening_ = fd_ >= 0 &&
                     bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fd_, 16) == 0;
    }
    ~SilentServer() { close(); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return listening_; }
    // Connections still waiting are dropped, so that their clients see the server go.
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    bool listening_ = false;
};

// Points the print system at a server of the test's for as long as it lives.
class ServerOverride {
public:
    ServerOverride()
        : saved_(qgetenv("CUPS_SERVER")), wasSet_(qEnvironmentVariableIsSet("CUPS_SERVER")) {}
    ~ServerOverride() {
        if (wasSet_)
            qputenv("CUPS_SERVER", saved_);
        else
            qunsetenv("CUPS_SERVER");
    }
    ServerOverride(const ServerOverride&) = delete;
    ServerOverride& operator=(const ServerOverride&) = delete;

    void use(const QString& path) { qputenv("CUPS_SERVER", QFile::encodeName(path)); }

private:
    QByteArray saved_;
    bool wasSet_;
};

// The name of the queue the print run made; empty outside the print run.
QString runQueue() {
    return qEnvironmentVariable("TRELLWICK_PRINT_QUEUE");
}

bool runCommand(const QString& command) {
    return command.isEmpty() || QProcess::execute("sh", {"-c", command}) == 0;
}

qsizetype filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files).size();
}

}  // namespace

class QtPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAPrintServerNothingIsPrinted() {
        QTemporaryDir folder;
        ServerOverride server;
        server.use(folder.filePath("cups.sock"));
        platform::QtPrinter printer;
        for (int time = 1; time <= 2; ++time) {
            const WatchedPrint watched = printWatched(printer);
            QCOMPARE(watched.result.status, Status::NoPrinter);
            QCOMPARE(watched.result.message, "No printer is installed, so nothing was printed.");
            QVERIFY2(watched.elapsedMs < 1000, qPrintable(QString::number(watched.elapsedMs)));
        }
    }

    void aSilentPrintServerIsGivenUpInTimeWhileTheWindowGoesOn() {
        QTemporaryDir folder;
        const QString path = folder.filePath("cups.sock");
        SilentServer server(path);
        QVERIFY(server.listening());
        ServerOverride override;
        override.use(path);
        platform::QtPrinter printer;
        // The second print finds the first still waiting for its answer.
        for (int time = 1; time <= 2; ++time) {
            const WatchedPrint watched = printWatched(printer);
            QCOMPARE(watched.result.status, Status::NoAnswer);
            QCOMPARE(watched.result.message,
                     "The print system does not answer, so nothing was printed.");
            QVERIFY2(watched.elapsedMs >= kBoundMs - 20 && watched.elapsedMs < kBoundMs + 1000,
                     qPrintable(QString::number(watched.elapsedMs)));
            QVERIFY2(watched.worstGapMs < kWorstGapMs,
                     qPrintable(QString::number(watched.worstGapMs)));
        }
        // Once the server is gone the unanswered question ends, and printing asks anew.
        server.close();
        override.use(folder.filePath("none.sock"));
        const WatchedPrint watched = printWatched(printer);
        QCOMPARE(watched.result.status, Status::NoPrinter);
        QVERIFY2(watched.elapsedMs < kBoundMs, qPrintable(QString::number(watched.elapsedMs)));
    }

    // Each row changes the queue with shell commands (over the variables the print run sets)
    // and puts it back afterwards.
    void aRealQueueInEachState_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("restore");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("bounded");  // the print server stays silent till the bound
        const QString printer = "The printer " + runQueue();
        QTest::newRow("accepting") << ""
                                   << "" << Status::Printed << "" << false;
        QTest::newRow("rejecting")
            << "cupsreject \"$TRELLWICK_PRINT_QUEUE\""
            << "cupsaccept \"$TRELLWICK_PRINT_QUEUE\"" << Status::NotAccepting
            << printer + " is not accepting jobs, so nothing was printed." << false;
        // The queue takes jobs, but not from this user.
        QTest::newRow("refusing the job")
            << "lpadmin -p \"$TRELLWICK_PRINT_QUEUE\" -u deny:\"$(id -un)\""
            << "lpadmin -p \"$TRELLWICK_PRINT_QUEUE\" -u allow:all" << Status::Refused
            << printer + " refused the job, so nothing was printed: Not allowed to print." << false;
        QTest::newRow("removed") << "lpadmin -x \"$TRELLWICK_PRINT_QUEUE\""
                                 << "sh -c \"$TRELLWICK_PRINT_ADD_QUEUE\"" << Status::NoPrinter
                                 << "No printer is installed, so nothing was printed." << false;
        QTest::newRow("server stopped")
            << "$TRELLWICK_PRINT_AS_ROOT kill -STOP \"$TRELLWICK_CUPSD_PID\""
            << "$TRELLWICK_PRINT_AS_ROOT kill -CONT \"$TRELLWICK_CUPSD_PID\"" << Status::NoAnswer
            << "The print system does not answer, so nothing was printed." << true;
    }

    void aRealQueueInEachState() {
        if (runQueue().isEmpty())
            QSKIP("no print queue: the print run of tests/e2e/print.sh gives one");
        QFETCH(QString, change);
        QFETCH(QString, restore);
        QFETCH(Status, status);
        QFETCH(QString, message);
        QFETCH(bool, bounded);
        const QString out = qEnvironmentVariable("TRELLWICK_PRINT_OUT");
        const qsizetype before = filesIn(out);
        QVERIFY2(runCommand(change), qPrintable(change));
        platform::QtPrinter printer;
        const WatchedPrint watched = printWatched(printer);
        QVERIFY2(runCommand(restore), qPrintable(restore));
        QCOMPARE(watched.result.status, status);
        QCOMPARE(watched.result.message, message);
        QVERIFY2(watched.worstGapMs < kWorstGapMs, qPrintable(QString::number(watched.worstGapMs)));
        const qint64 longest = bounded ? kBoundMs + 1000 : kBoundMs;
        QVERIFY2(watched.elapsedMs < longest, qPrintable(QString::number(watched.elapsedMs)));
        if (bounded) QVERIFY(watched.elapsedMs >= kBoundMs - 20);
        // The job a stopped server gets late must not print either.
        QTest::qWait(status == Status::Printed ? 0 : 3000);
        if (status == Status::Printed)
            QTRY_COMPARE_WITH_TIMEOUT(filesIn(out), before + 1, 30000);
        else
            QCOMPARE(filesIn(out), before);
    }
};

TRELLWICK_TEST_MAIN(QtPrinterTest)
#include "tst_qt_printer.moc"
