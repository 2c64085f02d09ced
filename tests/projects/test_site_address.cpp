// A site's key in the publish record: one spelling of its address.
#include "projects/SiteAddress.h"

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

} // namespace
