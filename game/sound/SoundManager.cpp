/*
 * Maps each sound name to a clip and to one of two sources. Music loops on `musicSource`, while
 * the buzz, the sucking and the short sounds share `soundSource`. `Loop` replaces the clip a
 * source holds, whereas `PlayOnce` leaves that clip in place and changes only the loop flag.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/Singleton.h"

using namespace Engine;

namespace Velt {
namespace {

void Loop(AudioSource& source, const Asset<AudioClip>& clip) {
    source.loop = true;
    source.clip = clip;
    source.Play();
}

}  // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Field("soundSource", &SoundManager::soundSource)
        .Field("musicSource", &SoundManager::musicSource)
        .Field("bgSound", &SoundManager::bgSound)
        .Field("heheSound", &SoundManager::heheSound)
        .Field("mosquitoSound", &SoundManager::mosquitoSound)
        .Field("walkSound", &SoundManager::walkSound)
        .Field("slapSound", &SoundManager::slapSound)
        .Field("suckSound", &SoundManager::suckSound)
        .Field("combatSound", &SoundManager::combatSound)
        .Field("buttonSound", &SoundManager::buttonSound)
        .Field("jackpotSound", &SoundManager::jackpotSound)
        .Field("loseSound", &SoundManager::loseSound)
        .Field("purchaseSound", &SoundManager::purchaseSound)
        .Field("shieldSound", &SoundManager::shieldSound)
        .Field("slotMachineSound", &SoundManager::slotMachineSound)
        .Field("speedBoostSound", &SoundManager::speedBoostSound)
        .Field("stealthBoostSound", &SoundManager::stealthBoostSound)
        .Field("upgradeSkillSound", &SoundManager::upgradeSkillSound)
        .Field("winSound", &SoundManager::winSound);
}

void SoundManager::OnCreated() {
    // The free function `PlaySound` goes through `instance`, so this must have run before the
    // first sound is asked for.
    TakeOver(instance, *this);
}

void SoundManager::PlaySound(SoundName name) {
    using enum SoundName;
    // Every name has a case and there is no default, so a name added to the enum stays silent
    // until it gets a case here.
    switch (name) {
        case BACKGROUND:
        case LANDING: return Loop(*musicSource, bgSound);
        case MUSIC_COMBAT: return Loop(*musicSource, combatSound);
        // Takes the place of the buzz as the clip of `soundSource`, and `ResetSound` puts the buzz
        // back.
        case SUCK: return Loop(*soundSource, suckSound);
        case MOSQUITO: return PlayOnce(mosquitoSound, true);
        case WALK: return PlayOnce(walkSound, true);
        case HEHE: return PlayOnce(heheSound);
        case SLAP: return PlayOnce(slapSound);
        case BUTTON_CLICK: return PlayOnce(buttonSound);
        case JACKPOT: return PlayOnce(jackpotSound);
        case LOSE: return PlayOnce(loseSound);
        case PURCHASE: return PlayOnce(purchaseSound);
        case SHIELD_BOOSTER: return PlayOnce(shieldSound);
        case SLOT_MACHINE: return PlayOnce(slotMachineSound);
        case SPEED_BOOSTER: return PlayOnce(speedBoostSound);
        case STEALTH_BOOSTER: return PlayOnce(stealthBoostSound);
        case UPGRADE_SKILL: return PlayOnce(upgradeSkillSound);
        case WIN: return PlayOnce(winSound);
    }
}

void SoundManager::ResetSound() {
    Loop(*soundSource, mosquitoSound);
}

void SoundManager::PlayOnce(const Asset<AudioClip>& clip, bool keepLooping) {
    // The flag belongs to the source, not to the clip played over it. A plain call therefore also
    // clears it for the clip set by `Loop`; `MOSQUITO` and `WALK` pass true to keep it on.
    soundSource->loop = keepLooping;
    soundSource->PlayOnce(clip);
}

}  // namespace Velt
