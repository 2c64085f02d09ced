// A site's key in the publish record: one spelling of its address, from a
// typed address or from the site saved under a title.
#include "core/SettingsStore.h"
#include "projects/SiteAddress.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SiteAddress, EverySpellingOfOneAddressGivesOneKey)
{
    const struct
    {
        const char *typed;
        const char *key; // nullptr: no address
    } cases[] = {
        {"ftp.Example.DK", "ftp://ftp.example.dk"},
        {"FTP://ftp.example.dk:21/", "ftp://ftp.example.dk"},
        {"ftp://web:hemmeligt@ftp.example.dk//www/./side/../", "ftp://web@ftp.example.dk/www"},
        {"ftp://ftp.example.dk:2121/www/", "ftp://ftp.example.dk:2121/www"},
        {"sftp://web@example.dk:22/home/web?x=1#y", "sftp://web@example.dk/home/web"},
        {"ftp://ftp.example.dk/mine sider/æøå", "ftp://ftp.example.dk/mine%20sider/%C3%A6%C3%B8%C3%A5"},
        {"  ftp.example.dk/www  ", "ftp://ftp.example.dk/www"},
        {"", nullptr},
        {"ftp://", nullptr},
        {"ftp:///www", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> key = normaliseSiteAddress(QString::fromUtf8(c.typed));
        if (c.key == nullptr)
            EXPECT_EQ(key, std::nullopt) << c.typed;
        else
            EXPECT_EQ(key, QString::fromUtf8(c.key)) << c.typed;
    }
}

TEST(SiteAddress, ASavedSiteGivesTheKeyOfItsServerUserPortAndStartFolder)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("Pagewick.ini")));
    const QString section = QStringLiteral("Ftp2\\Min side");
    store.writeText(section, QStringLiteral("Server"), QStringLiteral("FTP.example.dk"));
    store.writeText(section, QStringLiteral("Bruger"), QStringLiteral("web"));
    store.writeText(section, QStringLiteral("StartBib"), QStringLiteral("www/"));
    store.writeInt(section, QStringLiteral("Port"), 21);
    store.writeText(QStringLiteral("Ftp2\\Tom"), QStringLiteral("Bruger"), QStringLiteral("web"));

    EXPECT_EQ(storedSiteAddress(store, QStringLiteral("Min side")), QStringLiteral("ftp://web@ftp.example.dk/www"));
    EXPECT_EQ(storedSiteAddress(store, QStringLiteral("min SIDE")), QStringLiteral("ftp://web@ftp.example.dk/www"));
    // The same site typed as an address is the same key.
    EXPECT_EQ(normaliseSiteAddress(QStringLiteral("ftp://web@ftp.example.dk:21/www/")),
              storedSiteAddress(store, QStringLiteral("Min side")));
    store.writeInt(section, QStringLiteral("Port"), 2121);
    EXPECT_EQ(storedSiteAddress(store, QStringLiteral("Min side")), QStringLiteral("ftp://web@ftp.example.dk:2121/www"));

    EXPECT_EQ(storedSiteAddress(store, QStringLiteral("Tom")), std::nullopt);
    EXPECT_EQ(storedSiteAddress(store, QStringLiteral("Ukendt")), std::nullopt);
}

} // namespace
