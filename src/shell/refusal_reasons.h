// The reasons shown in the status bar for each kind of refused input, in one
// place so that the wording stays consistent across the windows.
#pragma once

#include <QString>

namespace RefusalReason {
// 基本設定: 番号 and 年齢 are 16-bit numbers.
inline const QString IntegerBoxRange = QStringLiteral("番号と年齢には -32768 から 32767 までの数を入力してください");
// 基本能力: a base value or an ability beyond what the record can hold.
inline const QString BaseValueRange = QStringLiteral("大きすぎる数は基本値に入力できません");
inline const QString AbilityRange = QStringLiteral("この能力値にはできません（基本値との差が大きすぎます）");
// 技能.
inline const QString NotEnoughExperience = QStringLiteral("経験点が足りません");
inline const QString RaceRestricted = QStringLiteral("この種族はこの技能を習得できません");
inline const QString ExperienceRange = QStringLiteral("経験点が大きすぎます");
inline const QString NoGeneralSlot = QStringLiteral("一般技能の枠が空いていません（５つまで）");
inline const QString GeneralPointsShort = QStringLiteral("一般技能の残り数が足りません");
inline const QString GeneralPointsRange = QStringLiteral("合計レベルには -32768 から 32767 までの数を入力してください");
// 装備.
inline const QString TwoHandedOffHand = QStringLiteral("両手持ちの武器は逆腕に持てません");
inline const QString TwoHandedNoSecondWeapon = QStringLiteral("両手持ちの武器を持っているので、逆腕に武器は持てません");
inline const QString TwoHandedNoShield = QStringLiteral("両手持ちの武器を持っているので、盾は持てません");
inline const QString GoldNotWhole = QStringLiteral("所持金には範囲内の整数を入力してください");
// 言語など.
inline const QString GivenLanguage = QStringLiteral("種族や生まれで決まる言語は外せません");
inline const QString NoLanguageLeft = QStringLiteral("言語の残りがありません");
inline const QString NoLanguageSelected = QStringLiteral("削除する言語を一覧から選んでください");
inline const QString SkillLanguage = QStringLiteral("技能で使える言語は削除できません");
inline const QString NoSongLeft = QStringLiteral("呪歌の残りがありません（バード技能のレベルまで）");
// シート＆リスト.
inline const QString ListFull = QStringLiteral("保存できるキャラクターは100人までです");
} // namespace RefusalReason
