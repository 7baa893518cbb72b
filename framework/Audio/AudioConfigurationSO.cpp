/*
 * Copies the stored settings onto a source one by one, ignoring a null source. Nothing stays
 * linked, so a later edit to the configuration reaches the source only through another ApplyTo.
 * Priority goes over as the level's number, 128 for Standard.
 */
#include "framework/Audio/AudioConfigurationSO.h"

void AudioConfigurationSO::ApplyTo(engine::AudioSource* s) const {
    if (!s) return;
    s->set_outputAudioMixerGroup(OutputAudioMixerGroup.get());
    s->set_mute(Mute);
    s->bypassEffects = BypassEffects;
    s->bypassListenerEffects = BypassListenerEffects;
    s->bypassReverbZones = BypassReverbZones;
    s->set_priority(Priority());
    s->set_volume(Volume);
    s->set_pitch(Pitch);
    s->set_panStereo(PanStereo);
    s->spatialBlend = SpatialBlend;
    s->reverbZoneMix = ReverbZoneMix;
    s->dopplerLevel = DopplerLevel;
    s->spread = static_cast<float>(Spread);
    s->rolloffMode = RolloffMode;
    s->minDistance = MinDistance;
    s->maxDistance = MaxDistance;
    s->ignoreListenerVolume = IgnoreListenerVolume;
    s->ignoreListenerPause = IgnoreListenerPause;
}
