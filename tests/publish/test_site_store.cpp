// The saved sites of the publishing window: records, the list of titles,
// passwords, the older layout, and the addresses of sites.
#include "core/SettingsStore.h"
#include "publish/ApplySite.h"
#include "publish/PasswordScrambler.h"
#include "publish/SiteAddressing.h"
#include "publish/SiteStore.h"
#include "publish/TSimpleFTP.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SiteStoreTest : public ::testing::Test
{
protected:
    QString iniPath() const { return m_dir.filePath(QStringLiteral("Pagewick.ini")); }

    // The settings as another process would read them from the file.
    SettingsStore reread() const { return SettingsStore(iniPath(), SettingsStore::Access::ReadOnly); }

    static SiteRecord fullSite()
    {
        SiteRecord site;
        site.title = QStringLiteral("Min side");
        site.server = QStringLiteral("ftp.example.dk");
        site.startFolder = QStringLiteral("public_html/grafik");
        site.user = QStringLiteral("web");
        site.password = QStringLiteral("hemmeligt æøå");
        site.savePassword = true;
        site.passive = true;
        site.proxy = QStringLiteral("proxy.example.dk:8080");
        site.transferType = 1;
        site.fileSystem = 1;
        site.port = 2121;
        site.protocol = TransferProtocol::Ftps;
        site.trustedCertificateFile = QStringLiteral("/etc/ssl/min.pem");
        site.privateKeyFile = QStringLiteral("/home/web/.ssh/id_ed25519");
        return site;
    }

    static SiteRecord site(const QString &title)
    {
        SiteRecord record;
        record.title = title;
        record.server = QStringLiteral("ftp.example.dk");
        return record;
    }

    QTemporaryDir m_dir;
    SettingsStore m_settings{iniPath()};
    SiteStore m_sites{m_settings, SiteStore::PasswordPlace::SettingsFile};
};

TEST_F(SiteStoreTest, ASavedSiteReadsBackWithEveryKeyFromTheFile)
{
    ASSERT_TRUE(m_sites.save(fullSite()));
    SettingsStore file = reread();
    SiteStore sites(file, SiteStore::PasswordPlace::SettingsFile);
    EXPECT_EQ(sites.load(QStringLiteral("Min side")), fullSite());
    EXPECT_EQ(sites.load(QStringLiteral("MIN SIDE"))->title, QStringLiteral("Min side"));

    // The stored form is the one the keys describe.
    const QString section = QStringLiteral("Ftp2\\Min side");
    EXPECT_EQ(file.readText(section, QStringLiteral("Overfoersel"), QString()), QStringLiteral("1"));
    EXPECT_EQ(file.readText(section, QStringLiteral("Passiv"), QString()), QStringLiteral("1"));
    EXPECT_EQ(file.readText(section, QStringLiteral("Protokol"), QString()), QStringLiteral("1"));
    EXPECT_FALSE(file.readText(section, QStringLiteral("Kodeord"), QString()).contains(QStringLiteral("hemmeligt")));

    // A section without the record's keys reads as the described defaults.
    file.writeText(QStringLiteral("Ftp2\\Tom"), QStringLiteral("Ukendt"), QStringLiteral("x"));
    SiteRecord defaults;
    defaults.title = QStringLiteral("Tom");
    EXPECT_EQ(sites.load(QStringLiteral("Tom")), defaults);
    EXPECT_EQ(sites.load(QStringLiteral("Findes ikke")), std::nullopt);
}

TEST_F(SiteStoreTest, TheListStaysSortedWithOneEntryPerSiteAndEmptiesWithTheLastSite)
{
    for (const char *title : {"Søster", "anden", "Bror", "anden", "ANDEN"})
        ASSERT_TRUE(m_sites.save(site(QString::fromUtf8(title))));
    EXPECT_EQ(m_sites.titles(), (QStringList{QStringLiteral("ANDEN"), QStringLiteral("Bror"), QString::fromUtf8("Søster")}));
    EXPECT_EQ(reread().readSection(QStringLiteral("Ftp")),
              (QStringList{QStringLiteral("Ftp1=ANDEN"), QStringLiteral("Ftp2=Bror"), QString::fromUtf8("Ftp3=Søster")}));

    ASSERT_TRUE(m_sites.remove(QStringLiteral("bror")));
    EXPECT_EQ(m_sites.titles(), (QStringList{QStringLiteral("ANDEN"), QString::fromUtf8("Søster")}));
    EXPECT_EQ(m_sites.load(QStringLiteral("Bror")), std::nullopt);
    ASSERT_TRUE(m_sites.remove(QStringLiteral("anden")));
    ASSERT_TRUE(m_sites.remove(QString::fromUtf8("Søster")));
    EXPECT_TRUE(m_sites.titles().isEmpty());
    EXPECT_TRUE(reread().readSection(QStringLiteral("Ftp")).isEmpty());
    EXPECT_FALSE(m_sites.save(site(QStringLiteral("  "))));
}

TEST_F(SiteStoreTest, ATitleWithSeparatorsIsOneSectionAndKeepsItsName)
{
    const QString awkward = QStringLiteral("Kunder/2024\\[test]=100% ok\tnu");
    SiteRecord saved = site(awkward);
    saved.user = QStringLiteral("kunde");
    ASSERT_TRUE(m_sites.save(saved));
    ASSERT_TRUE(m_sites.save(site(QStringLiteral("Kunder"))));

    SettingsStore file = reread();
    SiteStore sites(file, SiteStore::PasswordPlace::SettingsFile);
    EXPECT_EQ(sites.titles(), (QStringList{QStringLiteral("Kunder"), awkward}));
    EXPECT_EQ(sites.load(awkward), saved);
    EXPECT_EQ(sites.load(QStringLiteral("Kunder"))->user, QString());
    EXPECT_EQ(SiteStore::sectionOf(awkward), QStringLiteral("Ftp2\\Kunder%2F2024%5C%5Btest%5D%3D100%25 ok%09nu"));
    EXPECT_EQ(SiteStore::sectionOf(QString::fromUtf8("Min side på nettet")), QString::fromUtf8("Ftp2\\Min side på nettet"));

    ASSERT_TRUE(m_sites.remove(awkward));
    EXPECT_FALSE(reread().readSection(SiteStore::sectionOf(QStringLiteral("Kunder"))).isEmpty());
}

TEST_F(SiteStoreTest, OlderSitesMoveToTheirNewSectionsOnce)
{
    m_settings.writeText(QStringLiteral("Ftp"), QStringLiteral("Ftp1"), QStringLiteral("Gammel"));
    m_settings.writeText(QStringLiteral("Ftp"), QStringLiteral("Ftp2"), QStringLiteral("Ny"));
    m_settings.writeText(QStringLiteral("Gammel"), QStringLiteral("Server"), QStringLiteral("ftp.gammel.dk"));
    m_settings.writeText(QStringLiteral("Gammel"), QStringLiteral("Bruger"), QStringLiteral("web"));
    m_settings.writeInt(QStringLiteral("Gammel"), QStringLiteral("Servertype"), 3);
    m_settings.writeInt(QStringLiteral("Gammel"), QStringLiteral("Port"), 2121);
    m_settings.writeBool(QStringLiteral("Gammel"), QStringLiteral("GemKode"), false);
    m_settings.writeText(QStringLiteral("Gammel"), QStringLiteral("Noget andet"), QStringLiteral("x"));
    // A site that already has its new section and no older one keeps it.
    m_settings.writeText(QStringLiteral("Ftp2\\Ny"), QStringLiteral("Server"), QStringLiteral("ftp.ny.dk"));

    EXPECT_TRUE(m_sites.convertOlderLayout());
    const QString moved = QStringLiteral("Ftp2\\Gammel");
    EXPECT_EQ(m_settings.readSection(moved),
              (QStringList{QStringLiteral("Server=ftp.gammel.dk"), QStringLiteral("Bruger=web"), QStringLiteral("Servertype=3"),
                           QStringLiteral("Port=2121"), QStringLiteral("GemKode=0")}));
    EXPECT_TRUE(m_settings.readSection(QStringLiteral("Gammel")).isEmpty());
    EXPECT_EQ(m_sites.load(QStringLiteral("Ny"))->server, QStringLiteral("ftp.ny.dk"));
    EXPECT_FALSE(m_settings.readBool(QStringLiteral("Start"), QStringLiteral("NyFtp"), true));

    // Once done, a section named like a site is left alone.
    m_settings.writeText(QStringLiteral("Ny"), QStringLiteral("Server"), QStringLiteral("ftp.andet.dk"));
    EXPECT_FALSE(m_sites.convertOlderLayout());
    EXPECT_EQ(m_sites.load(QStringLiteral("Ny"))->server, QStringLiteral("ftp.ny.dk"));
}

TEST_F(SiteStoreTest, APasswordIsKeptOnlyWhenAskedAndOnlyForTheOwner)
{
    const auto modeOf = [this] {
        struct stat status;
        return ::stat(QFile::encodeName(iniPath()).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    SiteRecord record = fullSite();
    ASSERT_TRUE(m_sites.save(record));
    EXPECT_EQ(modeOf(), 0600);

    record.savePassword = false;
    ASSERT_TRUE(m_sites.save(record));
    const QString section = SiteStore::sectionOf(record.title);
    EXPECT_EQ(reread().readText(section, QStringLiteral("Kodeord"), QStringLiteral("(ingen)")), QStringLiteral("(ingen)"));
    EXPECT_EQ(m_sites.load(record.title)->password, QString());

    // A damaged stored password reads as none and is emptied in the store.
    m_settings.writeText(section, QStringLiteral("GemKode"), QStringLiteral("1"));
    m_settings.writeText(section, QStringLiteral("Kodeord"), QStringLiteral("1234512345123451234512346"));
    EXPECT_EQ(m_sites.load(record.title)->password, QString());
    EXPECT_EQ(m_settings.readText(section, QStringLiteral("Kodeord"), QStringLiteral("?")), QString());
}

TEST_F(SiteStoreTest, WithoutASessionBusPasswordsGoToTheSettingsFile)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    SiteStore sites(m_settings);
    ASSERT_TRUE(sites.save(fullSite()));
    EXPECT_FALSE(reread().readText(SiteStore::sectionOf(fullSite().title), QStringLiteral("Kodeord"), QString()).isEmpty());
    EXPECT_EQ(sites.load(fullSite().title)->password, fullSite().password);
}

TEST(PasswordScrambler, ScrambledPasswordsComeBackAndDamageIsNoticed)
{
    for (const QString &password :
         {QString(), QStringLiteral("a"), QStringLiteral("hemmeligt æøå 😀"), QString(300, QLatin1Char('x'))}) {
        const QString scrambled = scramblePassword(password);
        EXPECT_GE(scrambled.size(), 25) << password.toStdString();
        EXPECT_EQ(scrambled.size() % 5, 0);
        EXPECT_TRUE(scrambled.contains(QRegularExpression(QStringLiteral("^[0-9]+$"))));
        EXPECT_EQ(unscramblePassword(scrambled), password);

        for (qsizetype at = 0; at < scrambled.size(); at += 7) {
            QString damaged = scrambled;
            damaged[at] = QChar(u'0' + (damaged[at].digitValue() + 1) % 10);
            EXPECT_NE(unscramblePassword(damaged), password) << at;
        }
    }
    for (const char *text : {"", "12345", "1234512345123451234512345x", "123451234512345123451234", "abcdeabcdeabcdeabcdeabcde"})
        EXPECT_EQ(unscramblePassword(QString::fromLatin1(text)), std::nullopt) << text;
    EXPECT_NE(scramblePassword(QStringLiteral("samme")), scramblePassword(QStringLiteral("samme")));
}

TEST_F(SiteStoreTest, ASitesAddressFollowsItsProtocolPortUserAndFolder)
{
    SiteRecord record = site(QStringLiteral("Side"));
    record.user = QStringLiteral("web");
    record.startFolder = QStringLiteral("www/");
    EXPECT_EQ(siteAddress(record), QStringLiteral("ftp://web@ftp.example.dk/www"));
    record.protocol = TransferProtocol::Ftps;
    EXPECT_EQ(siteAddress(record), QStringLiteral("ftps://web@ftp.example.dk/www"));
    record.protocol = TransferProtocol::Sftp;
    record.port = 22;
    EXPECT_EQ(siteAddress(record), QStringLiteral("sftp://web@ftp.example.dk/~/www"));
    record.startFolder = QStringLiteral("/var/www");
    record.port = 2222;
    EXPECT_EQ(siteAddress(record), QStringLiteral("sftp://web@ftp.example.dk:2222/var/www"));
    record.server = QStringLiteral("  ");
    EXPECT_EQ(siteAddress(record), std::nullopt);

    // The saved site gives the same key as the same site typed as an address.
    SiteRecord saved = site(QStringLiteral("Min side"));
    saved.server = QStringLiteral("FTP.example.dk");
    saved.user = QStringLiteral("web");
    saved.startFolder = QStringLiteral("www");
    ASSERT_TRUE(m_sites.save(saved));
    EXPECT_EQ(m_sites.address(QStringLiteral("min SIDE")), QStringLiteral("ftp://web@ftp.example.dk/www"));
    EXPECT_EQ(m_sites.address(QStringLiteral("min SIDE")),
              siteAddress(siteFromAddress(QStringLiteral("ftp://web@ftp.example.dk:21/www/")).site));
    EXPECT_EQ(m_sites.address(QStringLiteral("Ukendt")), std::nullopt);
}

TEST(SiteFromAddress, AddressesGiveSitesAndPasswordsAreRefused)
{
    const struct
    {
        const char *address;
        TransferProtocol protocol;
        const char *server;
        const char *user;
        int port;
        const char *folder;
    } sites[] = {
        {"ftp://web@ftp.example.dk/public_html", TransferProtocol::Ftp, "ftp.example.dk", "web", 21, "public_html"},
        {"ftp.example.dk", TransferProtocol::Ftp, "ftp.example.dk", "", 21, ""},
        {"FTPS://web@ftp.example.dk:2121/www/", TransferProtocol::Ftps, "ftp.example.dk", "web", 2121, "www/"},
        {"ftp://ftp.example.dk//srv/www", TransferProtocol::Ftp, "ftp.example.dk", "", 21, "/srv/www"},
        {"sftp://root@127.0.0.1:2222/var/www", TransferProtocol::Sftp, "127.0.0.1", "root", 2222, "/var/www"},
        {"sftp://web@example.dk/~/www", TransferProtocol::Sftp, "example.dk", "web", 22, "www"},
        {"sftp://web@example.dk", TransferProtocol::Sftp, "example.dk", "web", 22, ""},
    };
    for (const auto &c : sites) {
        const AddressedSite got = siteFromAddress(QString::fromUtf8(c.address));
        ASSERT_EQ(got.error, QString()) << c.address;
        EXPECT_EQ(got.site.protocol, c.protocol) << c.address;
        EXPECT_EQ(got.site.server, QString::fromUtf8(c.server)) << c.address;
        EXPECT_EQ(got.site.user, QString::fromUtf8(c.user)) << c.address;
        EXPECT_EQ(got.site.port, c.port) << c.address;
        EXPECT_EQ(got.site.startFolder, QString::fromUtf8(c.folder)) << c.address;
        EXPECT_TRUE(got.site.password.isEmpty());
        EXPECT_FALSE(got.site.title.isEmpty());
    }

    for (const char *address :
         {"ftp://web:hemmeligt@ftp.example.dk/www", "http://ftp.example.dk/", "ftp://", "", "sftp:///www"}) {
        const AddressedSite got = siteFromAddress(QString::fromUtf8(address));
        EXPECT_FALSE(got.error.isEmpty()) << address;
        EXPECT_FALSE(got.error.contains(QStringLiteral("hemmeligt"))) << address;
    }
    EXPECT_TRUE(
        siteFromAddress(QStringLiteral("ftp://web:hemmeligt@ftp.example.dk/")).error.contains(QStringLiteral("adgangskode")));
}

TEST(ApplySite, TheComponentGetsEveryFieldOfTheSite)
{
    SiteRecord site;
    site.server = QStringLiteral(" ftp.example.dk ");
    site.user = QStringLiteral("web");
    site.startFolder = QStringLiteral("public_html");
    site.proxy = QStringLiteral("proxy:8080");
    site.passive = true;
    site.port = 2121;
    site.transferType = 1;
    site.fileSystem = 1;
    site.protocol = TransferProtocol::Ftps;
    site.trustedCertificateFile = QStringLiteral("/etc/ssl/min.pem");
    site.privateKeyFile = QStringLiteral("/nøgle");

    TSimpleFTP ftp;
    applySite(site, QStringLiteral("kode"), ftp);
    EXPECT_EQ(ftp.HostName(), QStringLiteral("ftp.example.dk"));
    EXPECT_EQ(ftp.UserName(), QStringLiteral("web"));
    EXPECT_EQ(ftp.Password(), QStringLiteral("kode"));
    EXPECT_EQ(ftp.RemoteDir(), QStringLiteral("public_html"));
    EXPECT_EQ(ftp.ProxyName(), QStringLiteral("proxy:8080"));
    EXPECT_TRUE(ftp.Passive());
    EXPECT_EQ(ftp.Port(), 2121);
    EXPECT_EQ(ftp.TransferType(), ttAscii);
    EXPECT_EQ(ftp.FileSystemType(), ftUnknown);
    EXPECT_EQ(ftp.Protocol(), TransferProtocol::Ftps);
    EXPECT_EQ(ftp.TrustedCertificateFile(), QStringLiteral("/etc/ssl/min.pem"));
    EXPECT_EQ(ftp.PrivateKeyFile(), QString());
    EXPECT_EQ(ftp.KnownHostsFile(), QString());

    site.protocol = TransferProtocol::Sftp;
    site.transferType = 0;
    applySite(site, QString(), ftp);
    EXPECT_EQ(ftp.TransferType(), ttBinary);
    EXPECT_EQ(ftp.TrustedCertificateFile(), QString());
    EXPECT_EQ(ftp.PrivateKeyFile(), QStringLiteral("/nøgle"));
    EXPECT_EQ(ftp.KnownHostsFile(), knownHostsFile());
    EXPECT_TRUE(knownHostsFile().endsWith(QStringLiteral("/.ssh/known_hosts")));
}

} // namespace
