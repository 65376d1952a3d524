#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// The settings, the one record of `basics`. A member's default is what an older table gets when the field is added;
/// the values of a new installation are in data/tables/basics.tsv.
struct BasicsRow : xbase::Row {
    // Club and director
    QString club;
    int clubnummer = 0;
    QString t_leiter;
    QString tdkey;
    QString spielertab;  ///< The default player group.
    double tige_mem = 0; ///< Table money of a member, in euros.
    double tige_gue = 0;

    // Language and look
    QString clang;    ///< The language of the captions.
    QString language; ///< The suit letters keyed in play windows: "DE" or "EN".
    int myfontsize = 9;
    bool watchnum = false;
    bool autonext = true;

    // Defaults of a new event
    int defturnier = 0; ///< 2 for teams, else pairs.
    int p_bpr = 0;
    int p_runden = 0;
    int t_bpr = 0;
    int t_runden = 0;
    bool extrabs = false;

    // Round times, in minutes
    int zeitpror = 1; ///< Change of round.
    int zeitprob = 0; ///< Play, per board.
    int zeitpros = 1; ///< Shuffling, per board.
    int zeitprow = 1; ///< Writing the deal down, per board.
    int zeitdeal = 0; ///< Waiting for the deals keyed in round 1, per board.

    // Wave files
    QString sc_sound;
    QString ha_sound;
    QString rok_sound;
    QString end_sound;

    // Bridgemates. The digit is the tournament form; 0 and 1 leave the choice to the control program.
    bool bridgemate = false;
    QString bmpropath;
    int lastzt = 0;   ///< The tournament last sent to the Bridgemate server.
    int bmmemnr1 = 0; ///< Ask player numbers: 2 no, 3 yes.
    int bmmemnr2 = 0;
    int bmmemnr3 = 0;
    int bmnamen1 = 0; ///< Show names: 2 in round 1, 3 always, 4 no.
    int bmnamen2 = 0;
    int bmnamen3 = 0;
    int showrank1 = 3; ///< Show the rank: 2 no, 3 yes.
    int showrank2 = 2;
    int showrank3 = 2;

    // Phones and hub
    bool kvsmart = false;
    bool useraspi = false;
    bool pairdevice = false;
    bool getdeal = false;
    bool leadcard = false;
    bool checklead = false;
    bool showdeal = false;
    bool showposcon = false;
    bool showrank = false;
    bool showreslis = false;
    bool totaltrick = false;
    int wifitype = 1; ///< 1 the hub joins the home network, 2 it opens its own.
    QString ssid;
    QString apip = "192.168.0.1";

    // The club's web site
    QString domain;
    QString uploadname;
    bool sendnow = false;
    bool sendtdata = false;

    // The maker's services. Where an address is empty, nothing is sent or fetched.
    bool autoupdate = true;
    QString updatehost;
    QString errorhost;
    QString changesurl; ///< The page that lists what a version changes.

    // Blank in the table: `Settings` keeps these in the user's secret store.
    QString uploadpw;
    QString wifipw;
    QString appassword;
    QString sessionid; ///< What the hub is told as its session's name.

    // Only kept for the other programs that read the table.
    QString loginpw;
    QString savedrive;
    int zeit0add = 0;
    int zeit1b = 0;
    int zeit2b = 0;
    int zeit3b = 0;
    int zeit4b = 0;
    int zeit5b = 0;
    int zeit6b = 0;
    int zeit7b = 0;
    int zeit8b = 0;

    bool operator==(const BasicsRow&) const = default;
    static const xbase::Layout<BasicsRow>& layout();
};

} // namespace kovelmar
