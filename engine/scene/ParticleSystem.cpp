/*
 * Simulates a particle effect read from a dictionary of numbers and draws it as one batch of
 * textured quads. Creation reads the definition, refuses it as a whole on an unusable value, picks
 * a texture and makes the system active. Once on stage, update ages and moves the particles, emits
 * new ones, and ends or removes the system. Particles live in a frame chosen by the position type,
 * so emission maps into that frame and draw maps back out of it. A static store can keep an entry
 * for a system, found by id, which outlives the system and tells where it was placed.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ServiceRecords.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {

// Time within this of an end counts as the end, as for actions and timers.
constexpr double kTimeEpsilon = 1e-4;
// Slack on the emission counter: float frame steps summed in double fall a hair short of whole periods.
constexpr double kEmitEpsilon = 1e-6;
constexpr float kPi = 3.14159265358979323846f;
// finishParticleSize of -1 means "the same as the start size".
constexpr float kSizeSameAsStart = -1.0f;
// Key of the built-in round texture used when a definition names no picture.
const char* const kDotTextureKey = "<particle dot>";
// More particles than any effect needs; a larger count is cut to this.
constexpr int kMaxParticles = 10000;
// No position, speed, size, rate or time of an effect comes near this.
constexpr float kMaxMagnitude = 1e6f;

// Built on first use, so it does not depend on the order in which static objects are set up.
std::vector<ParticleRecordEntry>& recordStore() {
    static std::vector<ParticleRecordEntry> entries;
    return entries;
}

int& nextRecordId() {
    static int id = 0;
    return id;
}

// The pointer leads into a vector and holds only until an entry is added or the store is cleared,
// so look it up again for each use. Id 0 finds nothing, since ids start at 1.
ParticleRecordEntry* findRecord(int id) {
    for (auto& e : recordStore())
        if (e.id == id) return &e;
    return nullptr;
}

// Reads a definition's numbers; the first one that is not finite or is beyond any sane size is kept in `bad`
// (and read as its fallback), so that the caller refuses the whole definition once.
struct Numbers {
    // Held by reference, so the dictionary must outlive this reader.
    const ValueMap& dict;
    std::string bad;

    float num(const char* key, float fallback = 0.0f) {
        const auto it = dict.find(key);
        // A missing or null value is normal and takes the fallback without marking the definition
        // as bad.
        if (it == dict.end() || it->second.isNull()) return fallback;
        const float v = it->second.asFloat();
        if (std::isfinite(v) && std::fabs(v) <= kMaxMagnitude) return v;
        if (bad.empty()) bad = key;
        return fallback;
    }
    // Whole numbers (kinds, blend factors, counts), clamped to int's range.
    int integer(const char* key, int fallback = 0) {
        const auto it = dict.find(key);
        if (it == dict.end() || it->second.isNull()) return fallback;
        // Tested as a double, because NaN has no integer form and could not be recognised after
        // the conversion.
        const double v = it->second.asDouble();
        if (std::isnan(v)) {
            if (bad.empty()) bad = key;
            return fallback;
        }
        return it->second.asInt();
    }
    Color4F colour(const std::string& prefix, float fallback) {
        // The prefix "startColor" reads startColorRed, startColorGreen, startColorBlue and
        // startColorAlpha. The key strings are temporaries, which works because `bad` stores a
        // copy of the text.
        return Color4F(num((prefix + "Red").c_str(), fallback), num((prefix + "Green").c_str(), fallback),
                       num((prefix + "Blue").c_str(), fallback), num((prefix + "Alpha").c_str(), fallback));
    }
};

std::string str(const ValueMap& dict, const char* key) {
    const auto it = dict.find(key);
    return it == dict.end() ? std::string() : it->second.asString();
}

bool has(const ValueMap& dict, const char* key) {
    const auto it = dict.find(key);
    return it != dict.end() && !it->second.isNull();
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Leaves out the translation, as directions, speeds and accelerations must turn and scale with a
// frame but not shift with it.
Vec2 applyLinear(const AffineTransform& t, const Vec2& v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }

bool finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Every texel premultiplied; white with a soft round edge.
Texture2D* dotTexture() {
    auto& cache = TextureCache::getInstance();
    // The cache keeps the picture under its key, so it is drawn only when the key is not found
    // there.
    if (Texture2D* t = cache.getTextureForKey(kDotTextureKey)) return t;
    Image img;
    img.width = img.height = 16;
    img.pixels.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Measures from texel centres, in units of the radius. Texel (7,7) lies 0.088 from the
            // middle and gets 232; the corner (0,0) lies 1.33 away and is clamped to 0.
            const float dx = (float(x) + 0.5f - 8.0f) / 8.0f, dy = (float(y) + 0.5f - 8.0f) / 8.0f;
            const float a = clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            const auto v = uint8_t(std::lround(a * 255.0f));
            uint8_t* px = &img.pixels[size_t(y * 16 + x) * 4];
            px[0] = px[1] = px[2] = px[3] = v;
        }
    }
    return cache.addImage(img, kDotTextureKey);
}

// Textures are premultiplied, so a definition's straight-alpha source factor becomes ONE.
unsigned premultipliedSource(unsigned src) { return src == blend::SRC_ALPHA ? blend::ONE : src; }

}  // namespace

// Brings the entries of living systems up to date and returns the store itself, so the reference
// also shows later changes. Entries of destroyed systems keep their last values.
const std::vector<ParticleRecordEntry>& ParticleRecord::entries() {
    // Copy the entries out first: refreshing never adds an entry, but keep the loop independent of that.
    std::vector<const ParticleSystem*> live;
    for (const auto& e : recordStore())
        if (e.system) live.push_back(e.system);
    for (const ParticleSystem* s : live) s->refreshRecord();
    return recordStore();
}

// Ids go on counting, so a living system does not match a newer entry by accident, and it does not
// register again either.
void ParticleRecord::clear() { recordStore().clear(); }

std::vector<ParticleRecordEntry> ParticleRecord::forFile(const std::string& file) {
    std::vector<ParticleRecordEntry> out;
    for (const auto& e : entries())
        if (e.file == file) out.push_back(e);
    return out;
}

// The result is not null even on failure: a missing, malformed or refused definition gives a
// system that emits and draws nothing, which callers can place like another one.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = new ParticleSystem();
    ps->autorelease();
    ps->Node::init();
    ps->file_ = plistFile;
    // Done before the file is looked up, so that a failed load can leave an entry too.
    ps->refreshRecord();
    const std::string full = FileUtils::getInstance().fullPathForFilename(plistFile);
    if (full.empty()) {
        log("ParticleSystem: no definition '%s'; the system stays empty", plistFile.c_str());
        return ps;
    }
    // The reader logs its own line for a malformed file; one line is enough.
    const std::size_t linesBefore = LogRecord::lines().size();
    const ValueMap dict = PropertyList::readFile(full);
    if (dict.empty() && LogRecord::lines().size() != linesBefore) return ps;
    ps->initWithDictionary(dict, plistFile, full);
    return ps;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dict, const std::string& nameForLog) {
    auto* ps = new ParticleSystem();
    ps->autorelease();
    ps->Node::init();
    ps->file_ = nameForLog;
    ps->refreshRecord();
    // With an empty path there is no folder to look beside, so a texture name goes straight to the
    // cache's own lookup.
    ps->initWithDictionary(dict, nameForLog, std::string());
    return ps;
}

ParticleSystem::~ParticleSystem() {
    // The entry stays for later reading and only loses its pointer; it may already be gone if the
    // store was cleared.
    if (ParticleRecordEntry* e = findRecord(recordId_)) e->system = nullptr;
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& nameForLog,
                                        const std::string& plistPath) {
    Numbers n{dict, {}};
    maxParticles_ = n.integer("maxParticles");
    // An absent count reads as 0 and is refused here as well. Holding 0 also keeps resetSystem
    // from making the system active later.
    if (maxParticles_ <= 0) {
        log("ParticleSystem: definition '%s' holds no particles; the system stays empty", nameForLog.c_str());
        maxParticles_ = 0;
        return false;
    }
    if (maxParticles_ > kMaxParticles) {
        log("ParticleSystem: definition '%s' asks for %d particles; it gets %d", nameForLog.c_str(), maxParticles_,
            kMaxParticles);
        maxParticles_ = kMaxParticles;
    }
    duration_ = n.num("duration", DURATION_INFINITY);
    life_ = std::max(0.0f, n.num("particleLifespan"));
    lifeVar_ = n.num("particleLifespanVariance");
    emissionRate_ =
        has(dict, "emissionRate") ? n.num("emissionRate") : (life_ > 0 ? float(maxParticles_) / life_ : 0.0f);
    angle_ = n.num("angle");
    angleVar_ = n.num("angleVariance");
    speed_ = n.num("speed");
    speedVar_ = n.num("speedVariance");
    gravity_ = Vec2(n.num("gravityx"), n.num("gravityy"));
    posVar_ = Vec2(n.num("sourcePositionVariancex"), n.num("sourcePositionVariancey"));
    radialAccel_ = n.num("radialAcceleration");
    radialAccelVar_ = n.num("radialAccelVariance");
    tangentialAccel_ = n.num("tangentialAcceleration");
    tangentialAccelVar_ = n.num("tangentialAccelVariance");
    startSize_ = n.num("startParticleSize");
    startSizeVar_ = n.num("startParticleSizeVariance");
    endSize_ = n.num("finishParticleSize", kSizeSameAsStart);
    endSizeVar_ = n.num("finishParticleSizeVariance");
    startColor_ = n.colour("startColor", 1.0f);
    startColorVar_ = n.colour("startColorVariance", 0.0f);
    endColor_ = n.colour("finishColor", 1.0f);
    endColorVar_ = n.colour("finishColorVariance", 0.0f);
    startSpin_ = n.num("rotationStart");
    startSpinVar_ = n.num("rotationStartVariance");
    endSpin_ = n.num("rotationEnd");
    endSpinVar_ = n.num("rotationEndVariance");
    const int type = n.integer("positionType");
    // Values other than 1 and 2 fall back to FREE.
    positionType_ = (type == 1) ? PositionType::RELATIVE : (type == 2) ? PositionType::GROUPED : PositionType::FREE;
    if (n.integer("emitterType") != 0) {
        static bool warned = false;
        if (!warned)
            log("ParticleSystem: radial emitters are simulated as gravity emitters ('%s')", nameForLog.c_str());
        warned = true;
    }
    // One factor alone is enough to replace the default blending; the other then takes the usual
    // value for premultiplied pictures.
    if (has(dict, "blendFuncSource") || has(dict, "blendFuncDestination")) {
        blend_.src = premultipliedSource(unsigned(n.integer("blendFuncSource", int(blend::ONE))));
        blend_.dst = unsigned(n.integer("blendFuncDestination", int(blend::ONE_MINUS_SRC_ALPHA)));
    }
    // Checked after the fields are filled, so one log line covers the definition. The fields may
    // hold fallbacks by now, but a count of 0 keeps them from being used for emission.
    if (!n.bad.empty()) {
        log("ParticleSystem: definition '%s' has an unusable number for '%s'; the system stays empty",
            nameForLog.c_str(), n.bad.c_str());
        maxParticles_ = 0;
        return false;
    }
    // The designer's emitter position; callers place the system themselves afterwards.
    setPosition(Vec2(n.num("sourcePositionx"), n.num("sourcePositiony")));
    loadTexture(dict, plistPath);
    // The count was capped above, so this bounds the memory and spares emission from growing the
    // vector.
    particles_.reserve(size_t(maxParticles_));
    active_ = true;
    return true;
}

void ParticleSystem::loadTexture(const ValueMap& dict, const std::string& plistPath) {
    const std::string name = str(dict, "textureFileName");
    Texture2D* tex = nullptr;
    if (!name.empty()) {
        // A picture beside the definition wins over one found through the search paths.
        std::string path = name;
        const auto slash = plistPath.rfind('/');
        if (!FileUtils::isAbsolutePath(name) && slash != std::string::npos) {
            // For a definition at "fx/fire.plist" and the name "spark.png" this tries
            // "fx/spark.png".
            const std::string beside = plistPath.substr(0, slash + 1) + name;
            if (FileUtils::getInstance().isFileExist(beside)) path = beside;
        }
        tex = TextureCache::getInstance().addImage(path);
    } else if (has(dict, "textureImageData")) {
        static bool warned = false;
        if (!warned) log("ParticleSystem: embedded texture data is not read; a round dot is drawn instead");
        warned = true;
    }
    if (!tex) tex = dotTexture();
    // Retained before the old one is released, since both can be the same texture and releasing
    // first might destroy it.
    if (tex) tex->retain();
    if (texture_) texture_->release();
    texture_ = tex;
}

void ParticleSystem::onEnter() {
    // The base call comes first because it sets running_; the other way round the update would be
    // registered as paused.
    Node::onEnter();
    scheduleUpdate();
    refreshRecord();
}

void ParticleSystem::onExit() {
    // Taken before leaving, while parent_ is still set, so the entry of a system destroyed after
    // its removal still names the last parent.
    refreshRecord();
    Node::onExit();
}

// A draw of 0 gives -1 and 4294967295 gives 1. The sum is done in double because a float cannot
// hold that divisor exactly.
float ParticleSystem::randMinus1To1() { return float(double(random_.next()) / 4294967295.0 * 2.0 - 1.0); }

// Says where stored positions live. FREE uses world space, so particles stay behind when the node
// moves; RELATIVE uses the parent's space, so they follow the parent only; GROUPED uses the node's
// own space, so they move with it.
AffineTransform ParticleSystem::particleFrame() const {
    switch (positionType_) {
    case PositionType::FREE:
        return getNodeToWorldTransform();
    case PositionType::RELATIVE:
        return getNodeToParentTransform();
    case PositionType::GROUPED:
        break;
    }
    return AffineTransform::IDENTITY;
}

void ParticleSystem::emitParticle() {
    // Draws in a fixed order so that the sequence, and with it every particle, is reproducible.
    Particle p;
    const AffineTransform frame = particleFrame();
    const Vec2 local(posVar_.x * randMinus1To1(), posVar_.y * randMinus1To1());
    p.pos = frame.apply(local);
    // Each particle remembers where the emitter stood at its birth, and radial and tangential
    // acceleration refer to that point even after the node has moved.
    p.origin = frame.apply(Vec2::ZERO);
    // A variance larger than the lifespan can make the sum negative; it is held at 0 and such a
    // particle goes at the next update.
    p.timeToLive = std::max(0.0, double(life_) + double(lifeVar_) * double(randMinus1To1()));

    Color4F start(clamp01(startColor_.r + startColorVar_.r * randMinus1To1()),
                  clamp01(startColor_.g + startColorVar_.g * randMinus1To1()),
                  clamp01(startColor_.b + startColorVar_.b * randMinus1To1()),
                  clamp01(startColor_.a + startColorVar_.a * randMinus1To1()));
    Color4F end(clamp01(endColor_.r + endColorVar_.r * randMinus1To1()),
                clamp01(endColor_.g + endColorVar_.g * randMinus1To1()),
                clamp01(endColor_.b + endColorVar_.b * randMinus1To1()),
                clamp01(endColor_.a + endColorVar_.a * randMinus1To1()));
    const float life = float(p.timeToLive);
    // Turns a total change into a change per second. A life of 0 gives rate 0, which avoids a
    // division by zero.
    const float inv = life > 0 ? 1.0f / life : 0.0f;
    p.color = start;
    p.deltaColor =
        Color4F((end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv);

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * randMinus1To1());
    // Drawn even when the end size is not used, so that both kinds of definition take the same
    // number of random values per particle.
    const float endSizeDraw = endSizeVar_ * randMinus1To1();
    // A size going from 20 to 0 over 2 seconds changes by -10 a second; the sentinel keeps the
    // size constant instead.
    p.deltaSize = (endSize_ == kSizeSameAsStart) ? 0.0f : (std::max(0.0f, endSize_ + endSizeDraw) - p.size) * inv;

    const float spinStart = startSpin_ + startSpinVar_ * randMinus1To1();
    const float spinEnd = endSpin_ + endSpinVar_ * randMinus1To1();
    p.rotation = spinStart;
    p.deltaRotation = (spinEnd - spinStart) * inv;

    // The angle is counter-clockwise with y up; the frame's map turns it with the node's rotation.
    const float a = (angle_ + angleVar_ * randMinus1To1()) * kPi / 180.0f;
    const float speed = speed_ + speedVar_ * randMinus1To1();
    // An angle of 90 and a speed of 100 give (0,100) before the frame turns and scales it.
    // Rotating the node later does not bend particles that are already flying.
    p.velocity = applyLinear(frame, Vec2(std::cos(a) * speed, std::sin(a) * speed));
    p.gravity = applyLinear(frame, gravity_);
    p.radialAccel = radialAccel_ + radialAccelVar_ * randMinus1To1();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randMinus1To1();
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Age first: a particle is drawn for its whole life, from its birth frame on.
    for (Particle& p : particles_) {
        p.timeToLive -= double(dt);
        // Expired particles are not moved, only marked by their time; the erase below takes them
        // out in one pass.
        if (p.timeToLive <= kTimeEpsilon) continue;
        Vec2 accel = p.gravity;
        if (p.radialAccel != 0 || p.tangentialAccel != 0) {
            const Vec2 out = p.pos - p.origin;
            const float len = out.length();
            // A particle exactly at its origin has no outward direction, and dividing by the
            // length would give NaN.
            if (len > 0) {
                const Vec2 radial = out / len;
                // The tangent is the outward direction turned a quarter counter-clockwise: (1,0)
                // becomes (0,1).
                accel += radial * p.radialAccel + Vec2(-radial.y, radial.x) * p.tangentialAccel;
            }
        }
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, with acceleration 100 and dt 0.1, the speed becomes 10 and the particle moves by
        // 1.
        p.velocity += accel * dt;
        p.pos += p.velocity * dt;
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    // Survivors keep their order, so older particles stay beneath newer ones when drawn.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.timeToLive <= kTimeEpsilon; }),
                     particles_.end());

    if (active_ && emissionRate_ > 0) {
        // At 50 a second the period is 0.02, so a step of 0.05 on an empty counter emits two
        // particles and carries 0.01 over to the next frame.
        const double period = 1.0 / double(emissionRate_);
        if (int(particles_.size()) < maxParticles_) emitCounter_ += double(dt);
        while (int(particles_.size()) < maxParticles_ && emitCounter_ + kEmitEpsilon >= period) {
            emitParticle();
            emitCounter_ -= period;
        }
        // A full system does not bank emissions for later.
        if (int(particles_.size()) >= maxParticles_) emitCounter_ = std::min(emitCounter_, period);
    }
    if (active_) {
        elapsed_ += double(dt);
        // Tested after emission, so the frame in which the time runs out still emits. A negative
        // duration does not run out.
        if (duration_ >= 0 && elapsed_ >= double(duration_) - kTimeEpsilon) active_ = false;
    }

    // Waits for the last particle to fade, so that removal is not seen as a sudden cut.
    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        // Removal may drop the last reference; keep this object alive until the frame's pool drain.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::stopSystem() {
    // Only emission ends here; particles already in flight live out their time through update.
    active_ = false;
    elapsed_ = double(duration_);
    emitCounter_ = 0;
    if (ParticleRecordEntry* e = findRecord(recordId_)) ++e->stops;
    refreshRecord();
}

// Drops the living particles and starts the effect anew. The random generator is not reseeded, so
// a second run differs from the first.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = maxParticles_ > 0;
    if (ParticleRecordEntry* e = findRecord(recordId_)) ++e->resets;
    refreshRecord();
}

std::vector<Vec2> ParticleSystem::getParticleWorldPositions() const {
    // FREE particles are already in world space and keep the identity, as do RELATIVE ones when
    // there is no parent.
    AffineTransform toWorld = AffineTransform::IDENTITY;
    if (positionType_ == PositionType::GROUPED)
        toWorld = getNodeToWorldTransform();
    else if (positionType_ == PositionType::RELATIVE && parent_)
        toWorld = parent_->getNodeToWorldTransform();
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_) out.push_back(toWorld.apply(p.pos));
    return out;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (particles_.empty() || !texture_) return;
    // Particle frame -> this node's space -> the space being drawn (the world, or a render texture's).
    const AffineTransform toDraw = transform.concat(particleFrame().inverse());
    const float opacity = float(getDisplayedOpacity()) / 255.0f;
    const Color3B& tint = getDisplayedColor();
    quads_.clear();
    for (const Particle& p : particles_) {
        const Vec2 c = toDraw.apply(p.pos);
        // A node scaled to zero has no usable inverse, so its particles come out as NaN or
        // infinite and are left out.
        if (!finite(c)) continue;
        const float h = p.size * 0.5f;
        const float r = p.rotation * kPi / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        // Clockwise spin, then the node's own scale and rotation as drawn now.
        auto corner = [&](float x, float y) {
            // At 90 degrees the point (1,0) goes to (0,-1), which is clockwise with y up. Only the
            // linear part of the map is applied because the centre is already in drawing space.
            return c + applyLinear(transform, Vec2(x * cs + y * sn, -x * sn + y * cs));
        };
        Quad q;
        q.pos[0] = corner(-h, -h);
        q.pos[1] = corner(h, -h);
        q.pos[2] = corner(-h, h);
        q.pos[3] = corner(h, h);
        // The texture's v runs downwards, so the two lower corners take v 1 and the upper ones v
        // 0.
        q.uv[0] = Vec2(0, 1);
        q.uv[1] = Vec2(1, 1);
        q.uv[2] = Vec2(0, 0);
        q.uv[3] = Vec2(1, 0);
        // The colour channels are multiplied by this alpha to match the premultiplied texture:
        // full red at alpha 0.5 under a white tint becomes red 128, alpha 128. Clamping happens
        // here because update lets colours drift past 0..1.
        const float a = clamp01(p.color.a) * opacity;
        q.color =
            Color4B(uint8_t(std::lround(clamp01(p.color.r) * float(tint.r) * a)),
                    uint8_t(std::lround(clamp01(p.color.g) * float(tint.g) * a)),
                    uint8_t(std::lround(clamp01(p.color.b) * float(tint.b) * a)), uint8_t(std::lround(a * 255.0f)));
        quads_.push_back(q);
    }
    // Nothing is recorded or drawn when no particle had a usable position.
    if (quads_.empty()) return;
    renderer.record(this, texture_->getName(), transform, getDisplayedOpacity());
    renderer.drawQuads(texture_, quads_.data(), quads_.size(), blend_, nullptr);
}

void ParticleSystem::refreshRecord() const {
    ParticleRecordEntry* e = findRecord(recordId_);
    if (!e) {
        if (recordId_ != 0) return;         // the record was cleared after this system was made
        if (!serviceRecordsKept()) return;  // a long run nobody reads back keeps no entry a system
        ParticleRecordEntry fresh;
        // The id is taken only when an entry is really made, so a system created while records are
        // off can still register at a later refresh.
        fresh.id = recordId_ = ++nextRecordId();
        fresh.file = file_;
        fresh.system = this;
        fresh.frame = Director::getInstance()->getTotalFrames();
        recordStore().push_back(fresh);
        // Taken after the push, which may have moved the entries to new storage.
        e = &recordStore().back();
    }
    e->parent = parent_;
    e->position = position_;
    e->z = localZ_;
    e->scaleX = scaleX_;
    e->scaleY = scaleY_;
}

}  // namespace engine
